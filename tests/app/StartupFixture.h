#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AndroidApplicationStarter.h"
#include "app/LoadTextureAction.h"
#include "core/app/Application.h"
#include "core/app/preloader/PreloadError.h"
#include "core/common/ErrorLog.h"
#include "core/ui/components/textfield/TovTextField.h"
#include "support/LogCapture.h"
#include "support/ScopedTextureSet.h"
#include "support/TestRuntime.h"

namespace zandle::app::test {

// Keeps the preload manager it hands out, and notes what the game would find at the moment
// preloading reports "complete" (before the application reacts to it).
class ProbedConfigurator : public AndroidApplicationConfigurator {
 public:
  using AndroidApplicationConfigurator::AndroidApplicationConfigurator;

  std::shared_ptr<core::app::preloader::IApplicationPreloadManager> getPreloadManager(
      core::IApplicationContext* context) override {
    manager = AndroidApplicationConfigurator::getPreloadManager(context);
    view = manager->getView();
    onComplete_ = platform::makeListener([this](platform::Event&) {
      ++completes;
      if (atComplete) atComplete();
    });
    manager->addEventListener(platform::Event::COMPLETE, onComplete_);
    return manager;
  }

  std::shared_ptr<core::game::IGame> createGame(const util::Dictionary& parameters) override {
    viewGoneAtCreateGame = view && !view->stage() && view->numChildren() == 2;
    return AndroidApplicationConfigurator::createGame(parameters);
  }

  std::shared_ptr<core::app::preloader::IApplicationPreloadManager> manager;
  bool viewGoneAtCreateGame = false;
  std::shared_ptr<core::app::preloader::ApplicationPreloaderView> view;
  std::function<void()> atComplete;
  int completes = 0;

 private:
  platform::Listener onComplete_;
};

class ProbedStarter : public AndroidApplicationStarter {
 public:
  std::shared_ptr<ProbedConfigurator> configurator;

 protected:
  std::shared_ptr<core::app::IApplicationConfigurator> createApplicationConfigurator() override {
    configurator = std::make_shared<ProbedConfigurator>(getPreloaderActions());
    return configurator;
  }
};

// The real application on a headless runtime over an assets tree, run until its game exists or the
// run raises.
class StartupFixture {
 public:
  StartupFixture(int width, int height, const std::string& assetsRoot) : rt_(width, height) {
    rt_.runtime().setAssetsRoot(assetsRoot);
    rt_.runtime().open();
    rt_.stage()->addChild(starter_);
  }
  ~StartupFixture() {
    starter_->shutdown();
    core::ErrorLog::setCallback(nullptr);
  }

  // Turns until the game exists; gives the message of a preloading failure, if one ended the run.
  std::optional<std::string> run(int maxTurns = 600) {
    try {
      for (int i = 0; i < maxTurns && !game(); ++i) rt_.turn(16);
    } catch (const core::app::preloader::PreloadError& error) {
      return std::string(error.what());
    }
    return std::nullopt;
  }
  const std::shared_ptr<core::game::IGame>& game() const { return starter_->application()->game(); }
  ProbedConfigurator& configurator() { return *starter_->configurator; }

  zandle::test::LogCapture log_;
  zandle::test::ScopedTextureSet textureSet_{1};
  zandle::test::TestRuntime rt_;
  std::shared_ptr<ProbedStarter> starter_ = std::make_shared<ProbedStarter>();
};

}  // namespace zandle::app::test
