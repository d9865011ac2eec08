#pragma once

#include <cstdint>

namespace zandle::tools {

// The one palette every screen is drawn from.
struct Palette {
  static constexpr std::uint32_t NAVY = 0x1B2A4A;       // tile letters, outlines
  static constexpr std::uint32_t DEEP_BLUE = 0x173A73;  // panels
  static constexpr std::uint32_t ROYAL = 0x1D4E9E;
  static constexpr std::uint32_t BLUE = 0x2D7BE0;  // frames, icon buttons
  static constexpr std::uint32_t SKY = 0x7CC6FF;
  static constexpr std::uint32_t ICE = 0xDCEEFF;
  static constexpr std::uint32_t IVORY = 0xFFF8E8;  // tile face
  static constexpr std::uint32_t IVORY_SHADE = 0xF5E2BC;
  static constexpr std::uint32_t TILE_EDGE = 0xD8AE72;
  static constexpr std::uint32_t SLATE = 0x2B3C5A;  // empty board slots
  static constexpr std::uint32_t SLATE_DARK = 0x1C2840;
  static constexpr std::uint32_t CREAM = 0xFFF7EA;  // popups
  static constexpr std::uint32_t GOLD = 0xFFC83D;
  static constexpr std::uint32_t AMBER = 0xFF9F1C;
  static constexpr std::uint32_t CORAL = 0xFF6B4A;
  // Valid words: light, solid, with a check mark. Invalid words: darker, striped, with a cross.
  static constexpr std::uint32_t VALID = 0x3FBF4F;
  static constexpr std::uint32_t VALID_LIGHT = 0xC9F4CF;
  static constexpr std::uint32_t VALID_DARK = 0x1E7A34;
  static constexpr std::uint32_t INVALID = 0xE5483A;
  static constexpr std::uint32_t INVALID_LIGHT = 0xF7A48C;
  static constexpr std::uint32_t INVALID_DARK = 0x9E1F16;
  static constexpr std::uint32_t GREEN_FACE = 0xD8F5C8;  // buttons
  static constexpr std::uint32_t GREEN_RIM = 0x4CAF50;
  static constexpr std::uint32_t GREEN_DEEP = 0x2E7D32;
  static constexpr std::uint32_t ROSE_FACE = 0xFFD9D4;
  static constexpr std::uint32_t RED_RIM = 0xE53935;
  static constexpr std::uint32_t RED_DEEP = 0xB71C1C;
  static constexpr std::uint32_t WHITE = 0xFFFFFF;
};

}  // namespace zandle::tools
