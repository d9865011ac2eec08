#pragma once

#include <memory>
#include <string>

#include "core/app/IScreenResolutionResolver.h"
#include "display/NativeBitmap.h"
#include "display/NativeSprite.h"
#include "platform/ScopedListener.h"

namespace zandle::core::app::preloader {

// The loading screen on the native overlay: a tiled background, the game's logo and the progress bar,
// and over them a white splash on which the maker's logo fades in and out. Its pictures are compiled
// into the program, since nothing packaged has loaded yet when it shows.
//
// Made with `create`, which builds it and starts the splash. The splash runs on the runtime's frame
// event, which reaches it whether or not the view is on the stage; the bar's tweens run on the scene's
// tweening library.
class ApplicationPreloaderView : public display::NativeSprite {
 protected:
  struct Key {
    explicit Key() = default;
  };

 public:
  static constexpr double DEFAULT_TWEEN_TIME = 0.5;

  static std::shared_ptr<ApplicationPreloaderView> create(std::shared_ptr<IScreenResolutionResolver> resolver);
  ApplicationPreloaderView(Key, std::shared_ptr<IScreenResolutionResolver> resolver);
  ~ApplicationPreloaderView() override;

  // Moves the bar toward the value within `time` seconds; exactly 1 empties the cover quickly and then
  // sends "complete".
  void progress(double value, double time = DEFAULT_TWEEN_TIME);
  // Takes the logo and the bar away and ends the view's tweens and its frame listener.
  virtual void destroy();

  double shownProgress() const { return _progress; }
  const std::shared_ptr<display::NativeBitmap>& bar() const { return _bar; }
  const std::shared_ptr<display::NativeBitmap>& cover() const { return _cover; }
  const std::shared_ptr<display::NativeBitmap>& logo() const { return _logo; }
  const std::shared_ptr<display::NativeBitmap>& makerLogo() const { return _logoTovarin; }
  const std::shared_ptr<display::NativeSprite>& background() const { return _background; }
  const std::shared_ptr<display::NativeSprite>& splash() const { return _tovarinSplash; }
  int backgroundColumns() const { return columns_; }
  int backgroundRows() const { return rows_; }
  bool splashRunning() const { return frame_.active(); }

 protected:
  template <class View>
  static std::shared_ptr<View> make(std::shared_ptr<IScreenResolutionResolver> resolver) {
    auto view = std::make_shared<View>(Key{}, std::move(resolver));
    static_cast<ApplicationPreloaderView&>(*view).setUp();
    return view;
  }

  virtual void initialize();
  double mri(double value) const { return value * _texturesSetFactor; }

 private:
  void setUp();
  void fillBackground(double width, double height);
  void makeSplash(double width, double height);
  void handleEnterFrame();
  void stopTweens();

  std::shared_ptr<IScreenResolutionResolver> _srr;
  int _texturesSetFactor = 1;
  std::shared_ptr<display::NativeBitmap> _bar, _cover, _logo, _logoTovarin;
  std::shared_ptr<display::NativeSprite> _background, _tovarinSplash;
  int _coverWidth = 0;
  int _coverInitialX = 0;
  double _progress = 0;
  int _alphaDirection = 1;
  double _alphaStep = 0.2;
  int _alphaPause = 5;
  // The maker's logo's opacity in whole steps, so that rising and falling take the same frames.
  int logoSteps_ = 0;
  int columns_ = 0, rows_ = 0;
  platform::ScopedListener frame_;
};

}  // namespace zandle::core::app::preloader
