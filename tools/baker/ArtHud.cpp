// The in-game heads-up panes, the bomb button and the charge bar: gameAtlas2.
#include <cmath>
#include <cstdio>

#include "baker/ArtBook.h"
#include "baker/ArtKit.h"
#include "baker/Lcg.h"
#include "baker/Painter.h"
#include "baker/Palette.h"

namespace zandle::tools {

namespace {

// Both atlas names are the same here, so these pictures stay together on one page, unlike the help
// pictures.
Picture hud(std::string name, int w, int h, std::function<void(cairo_t*)> draw) {
  return {std::move(name), w, h, std::move(draw), "gameAtlas2", "gameAtlas2"};
}

// Paints the colours along the bar first, then a translucent light-to-dark pass from top to bottom
// that gives it depth without changing the hue order.
void filler(cairo_t* cr) {
  Painter::roundedRect(cr, 0, 0, 240, 36, 0.1);
  Painter::linear(cr, 0, 0, 240, 0, {{0, Palette::CORAL}, {0.45, Palette::AMBER}, {1, 0xFFE45C}});
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 0, 240, 36);
  Painter::linear(cr, 0, 0, 0, 36, {{0, Palette::WHITE, 0.15}, {0.5, Palette::WHITE, 0}, {1, 0x7A2A08, 0.25}});
  cairo_fill(cr);
}

}  // namespace

void ArtBook::addHud(std::vector<Picture>& out) {
  out.push_back(hud("goalsPaneBg", 280, 150, [](cairo_t* cr) { ArtKit::hudPane(cr, 280, 150, true); }));
  out.push_back(hud("timerPanel", 256, 150, [](cairo_t* cr) {
    ArtKit::hudPane(cr, 256, 150, true);
    ArtKit::clock(cr, 30, 25, 13);
  }));
  out.push_back(hud("scorePanel", 256, 150, [](cairo_t* cr) {
    ArtKit::hudPane(cr, 256, 150, false);
    Painter::star(cr, 30, 30, 12, 5.5, 5);
    Painter::color(cr, Palette::GOLD);
    cairo_fill(cr);
  }));
  for (bool pressed : {false, true}) {
    out.push_back(hud(pressed ? "buttonInGameMenuRollover" : "buttonInGameMenu", 110, 110, [pressed](cairo_t* cr) {
      ArtKit::roundButton(
          cr, 110, pressed,
          [](cairo_t* c) {
            // Two bars from -14 to -4 and from 4 to 14, symmetric around the origin.
            Painter::roundedRect(c, -14, -16, 10, 32, 4);
            Painter::roundedRect(c, 4, -16, 10, 32, 4);
            Painter::color(c, Palette::WHITE);
            cairo_fill(c);
          },
          Palette::AMBER);
    }));
  }
  out.push_back(hud("goalCompletedSign", 240, 28, [](cairo_t* cr) {
    // A ribbon with a notch cut 12 units into either end. The inner frame runs from 14 to 226 and
    // so stays clear of both notches.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 240, 0);
    cairo_line_to(cr, 228, 14);
    cairo_line_to(cr, 240, 28);
    cairo_line_to(cr, 0, 28);
    cairo_line_to(cr, 12, 14);
    cairo_close_path(cr);
    Painter::linear(cr, 0, 0, 0, 28, {{0, 0xFFF3B8}, {1, Palette::GOLD}});
    cairo_fill(cr);
    cairo_rectangle(cr, 14, 2, 212, 24);
    Painter::color(cr, Palette::WHITE, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }));
  out.push_back(hud("newAchievmentShadow", 32, 170, [](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 32, 170);
    Painter::linear(cr, 0, 0, 0, 170, {{0, 0x000000, 0}, {1, 0x000000, 0.7}});
    cairo_fill(cr);
  }));
  // A golden burst with the word, for the moment the goal is met.
  const int goalFrames = 12;
  for (int i = 0; i < goalFrames; ++i) {
    // Dividing by one less than the frame count makes the first frame 0 and the last exactly 1;
    // the count must therefore be above one.
    double t = static_cast<double>(i) / (goalFrames - 1);
    out.push_back(hud(frameName("goalCompleteAnimation", i + 1), 240, 120, [t](cairo_t* cr) {
      // The burst is full size from the sixth frame, where t = 5/11 and t * 2.2 = 1. Fading starts
      // after t = 0.75 and reaches 0 in the last frame, which is therefore empty.
      double grow = std::min(1.0, t * 2.2);
      double fade = t < 0.75 ? 1.0 : 1 - (t - 0.75) / 0.25;
      cairo_save(cr);
      cairo_translate(cr, 120, 60);
      // Stretches the round glow into an ellipse that reaches 114 to either side, just inside the
      // 240-wide picture.
      cairo_scale(cr, 1.9, 1);
      Painter::radial(cr, 0, 0, 0, 60,
                      {{0, 0xFFF3B8, 0.9 * fade}, {0.6, Palette::GOLD, 0.45 * fade}, {1, Palette::GOLD, 0}});
      Painter::circle(cr, 0, 0, 60 * (0.4 + 0.6 * grow));
      cairo_fill(cr);
      cairo_restore(cr);
      Painter::star(cr, 120, 60, 56 * grow + 4, 24 * grow + 2, 12, t);
      Painter::color(cr, Palette::GOLD, 0.5 * fade);
      cairo_fill(cr);
      TextStyle style;
      // The word swells from 30 to 52 at t = 0.625, then settles back to 48.4 at the end.
      style.size = 30 + 22 * std::sin(std::min(1.0, t * 1.6) * M_PI / 2) - 6 * std::max(0.0, t * 1.6 - 1);
      style.fill = 0xFFF3B8;
      style.fillBottom = Palette::AMBER;
      style.gradient = true;
      style.outline = 0x8A3A00;
      style.outlineWidth = 3;
      style.shadowOffset = 2;
      // The word is drawn into a group and faded as one image; fading its shadow, outline and fill
      // separately would let them show through each other.
      cairo_push_group(cr);
      Painter::centered(cr, "GOAL!", 120, 60, style);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, fade);
      // The generator restarts with the same seed in each frame, so a spark keeps its direction
      // and just moves outwards as t grows.
      Lcg rng(21);
      for (int k = 0; k < 10; ++k) {
        double a = rng.range(0, 2 * M_PI);
        double d = 30 + 70 * t * rng.range(0.6, 1.0);
        ArtKit::sparkle(cr, 120 + d * std::cos(a) * 1.4, 60 + d * std::sin(a) * 0.7, 6, Palette::WHITE, fade);
      }
    }));
  }
  out.push_back(hud("BombPowerup", 100, 100, [](cairo_t* cr) { ArtKit::bomb(cr, 46, 56, 34, true); }));
  out.push_back(hud("BombPowerupDisabled", 100, 100, [](cairo_t* cr) { ArtKit::bomb(cr, 46, 56, 34, false); }));
  const int readyFrames = 10;
  for (int i = 0; i < readyFrames; ++i) {
    // The ring widens from 40 to 66 while its line thins from 7 to 1, which keeps it inside the
    // 138-high picture.
    double t = static_cast<double>(i) / (readyFrames - 1);
    out.push_back(hud(frameName("bombButtonReadyAnimation", i + 1), 144, 138, [t](cairo_t* cr) {
      double cx = 72;
      double cy = 69;
      double fade = 1 - t;
      Painter::circle(cr, cx, cy, 40 + 26 * t);
      Painter::color(cr, Palette::GOLD, 0.8 * fade);
      cairo_set_line_width(cr, 6 * fade + 1);
      cairo_stroke(cr);
      for (int k = 0; k < 12; ++k) {
        // Twelve sparks 30 degrees apart, turned together by 0.8 radians over the animation.
        double a = k * M_PI / 6 + t * 0.8;
        double d = 38 + 28 * t;
        ArtKit::sparkle(cr, cx + d * std::cos(a), cy + d * std::sin(a), 8 - 3 * t, k % 2 ? Palette::WHITE : 0xFFE45C,
                        fade);
      }
    }));
  }
  const int gleamFrames = 8;
  for (int i = 0; i < gleamFrames; ++i) {
    double t = static_cast<double>(i) / (gleamFrames - 1);
    out.push_back(hud(frameName("bombButtonBlickAnimation", i + 1), 100, 100, [t](cairo_t* cr) {
      cairo_save(cr);
      // Uses the same centre and radius as the BombPowerup pictures, so the gleam stays on the
      // bomb's body. Moving the bomb there means moving this clip.
      Painter::circle(cr, 46, 56, 34);
      cairo_clip(cr);
      // The slanted stripe starts left of the circle and ends right of it, so the first and last
      // frames show nothing and the gleam enters and leaves smoothly.
      double x = -30 + 150 * t;
      cairo_move_to(cr, x, 0);
      cairo_line_to(cr, x + 18, 0);
      cairo_line_to(cr, x - 22, 100);
      cairo_line_to(cr, x - 40, 100);
      cairo_close_path(cr);
      Painter::color(cr, Palette::WHITE, 0.6);
      cairo_fill(cr);
      cairo_restore(cr);
    }));
  }
  out.push_back(hud("indicatorBg", 280, 150, [](cairo_t* cr) {
    // The top 40 units stay clear so the level title shows through; the window is cut out.
    cairo_save(cr);
    Painter::roundedRect(cr, 4, 38, 272, 105, 20);
    Painter::roundedRect(cr, 20, 44, 240, 36, 6);
    // With the even-odd rule the inner rectangle becomes a hole; the default rule would fill it
    // when both outlines run the same way. The restore below brings the previous rule back.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Painter::linear(cr, 0, 38, 0, 143, {{0, 0x2F6CC4}, {1, 0x173A73}});
    cairo_fill(cr);
    cairo_restore(cr);
    // Inset by half the line width, 1.75, so the stroke's outer edge falls on the panel's edge at
    // 4.
    Painter::roundedRect(cr, 5.75, 39.75, 268.5, 101.5, 18.5);
    Painter::color(cr, 0x9ED0FF);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // The inner edge of this frame lies just outside the 240 by 36 hole, so it does not cover the
    // filler showing through.
    Painter::roundedRect(cr, 18.5, 42.5, 243, 39, 7);
    Painter::color(cr, Palette::WHITE, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    ArtKit::bomb(cr, 248, 118, 10, true);
  }));
  // Has the size of the window in indicatorBg, as do the gloss and the cover below; a change to
  // one must be made in the others.
  out.push_back(hud("indicatorFiller", 240, 36, [](cairo_t* cr) { filler(cr); }));
  out.push_back(hud("bombChargerBlick0001", 240, 36, [](cairo_t* cr) {
    Painter::roundedRect(cr, 4, 3, 232, 11, 5.5);
    Painter::linear(cr, 0, 3, 0, 14, {{0, Palette::WHITE, 0.75}, {1, Palette::WHITE, 0.1}});
    cairo_fill(cr);
  }));
  out.push_back(hud("indicatorCover", 240, 36, [](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 240, 36);
    Painter::linear(cr, 0, 0, 0, 36, {{0, 0x0B1A36}, {0.3, 0x15294D}, {1, 0x1E3A6A}});
    cairo_fill(cr);
  }));
  const int sparkFrames = 8;
  for (int i = 0; i < sparkFrames; ++i) {
    out.push_back(hud(frameName("bombChargerParticles", i + 1), 24, 36, [i](cairo_t* cr) {
      // The seed changes with the frame, so the sparks jump about and flicker, unlike the steady
      // ones around GOAL!.
      Lcg rng(static_cast<std::uint32_t>(100 + i));
      Painter::roundedRect(cr, 14, 2, 6, 32, 3);
      Painter::color(cr, Palette::WHITE, 0.7);
      cairo_fill(cr);
      for (int k = 0; k < 4; ++k) {
        ArtKit::sparkle(cr, rng.range(6, 20), rng.range(6, 30), rng.range(3, 6), k % 2 ? Palette::WHITE : 0xFFE45C,
                        rng.range(0.6, 1));
      }
    }));
  }
}

}  // namespace zandle::tools
