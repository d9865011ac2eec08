#pragma once

#include <memory>

namespace zandle::core {
class IApplicationContext;
}
namespace zandle::core::eventbus {
class ITovEventBus;
}
namespace zandle::core::storage {
class IStorageManager;
}
namespace zandle::core::sounds {
class ISoundManager;
}
namespace zandle::core::assets {
class ITextureManager;
class IFileManager;
}  // namespace zandle::core::assets
namespace zandle::core::poolmanager {
class IPoolManager;
}
namespace zandle::core::app {
class IScreenResolutionResolver;
}
namespace zandle::xelor {
class IAnalyticManager;
}
namespace zandle::xelor::analytics::utils {
class IDateClock;
}

namespace zandle::game {

class IGameTexts;

// The services the gameplay uses; a missing sound or analytics service skips its calls.
struct GameplayServices {
  std::shared_ptr<core::eventbus::ITovEventBus> eventBus;
  std::shared_ptr<core::storage::IStorageManager> store;
  std::shared_ptr<core::sounds::ISoundManager> sound;
  std::shared_ptr<xelor::IAnalyticManager> analytics;
  std::shared_ptr<IGameTexts> texts;
  std::shared_ptr<core::assets::ITextureManager> textures;
  std::shared_ptr<core::assets::IFileManager> files;
  std::shared_ptr<xelor::analytics::utils::IDateClock> clock;
  std::shared_ptr<core::poolmanager::IPoolManager> pools;
  std::shared_ptr<core::app::IScreenResolutionResolver> resolver;

  // Looked up in the context; the texts go through its localisation, the clock is the system's.
  static GameplayServices fromContext(const core::IApplicationContext& context);
};

}  // namespace zandle::game
