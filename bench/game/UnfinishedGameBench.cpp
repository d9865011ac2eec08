/*
 * Times the save of a running game at deactivation and the check of a stored game, each beside the
 * bare store operations it is made of. A Game starts real gameplay parts on a local store in a
 * temporary folder, with a recording store in between. Its constructor saves once and checks once,
 * and keeps the keys and values that passed through. The raw benchmarks then replay exactly those,
 * so each pair does the same storage work and the difference is the game's own cost.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ApplicationEvent.h"
#include "core/eventbus/EventBusProxy.h"
#include "core/storage/StorageManagerLocalStore.h"
#include "game/gameplay/achievment/AchievementManager.h"
#include "game/gameplay/board/Board.h"
#include "game/gameplay/board/BoardGenerator.h"
#include "game/gameplay/board/ScoreCalculator.h"
#include "game/gameplay/board/WordValidator.h"
#include "game/gameplay/board/support/RecordingBoardView.h"
#include "game/gameplay/controller/GamePlayController.h"
#include "game/gameplay/controller/UnfinishedGameCheck.h"
#include "game/gameplay/goal/GoalProcessor.h"
#include "game/gameplay/particle/ParticleManager.h"
#include "game/gameplay/powerup/PowerupManager.h"
#include "game/gameplay/tile/BaseTileMotionController.h"
#include "game/support/FakeTileView.h"
#include "platform/Diagnostics.h"
#include "setting/GameSettings.h"
#include "ui/guimanager/GuiEvent.h"

using namespace zandle;
using namespace zandle::game;

namespace {

class NoTexts : public IGameTexts {
 public:
  std::optional<std::string> getString(const std::string&) override { return ""; }
};

// Hands out fake views that just hold their letter, so no textures or scene are needed.
class TileViews : public ITileViewFactory {
 public:
  std::shared_ptr<ITileView> createTileView(const std::string& letter) override {
    auto view = std::make_shared<testing::FakeTileView>();
    view->setSymbol(letter);
    return view;
  }
};

// The game logic is real; only what would be shown is replaced or left null. The parts get their
// store from the services, so what they save passes through the recorder.
class Parts : public IGameplayPartsFactory {
 public:
  std::shared_ptr<IBoard> createBoard(const GameplayServices& s,
                                      std::shared_ptr<const setting::GameSettings> settings) override {
    return Board::create(Board::Services{
        std::make_shared<BoardGenerator>("en-US"), std::make_shared<WordValidator>(std::string_view("cat\r\n")),
        std::make_shared<ScoreCalculator>(), std::make_shared<BaseTileMotionController>(s.eventBus), "en-US",
        std::make_shared<TileViews>(), s.store, s.eventBus, std::move(settings),
        std::make_shared<testing::RecordingBoardView>(s.eventBus)});
  }
  std::shared_ptr<IGoalProcessor> createGoalProcessor(const GameplayServices& s) override {
    return GoalProcessor::create(s.eventBus, s.texts, s.store);
  }
  std::shared_ptr<IPowerupManager> createPowerupManager(
      const GameplayServices& s, std::shared_ptr<const setting::GameSettings> settings) override {
    return std::make_shared<PowerupManager>(s.eventBus, s.store, std::move(settings));
  }
  std::shared_ptr<IParticleManager> createParticleManager(const GameplayServices& s) override {
    return ParticleManager::create(nullptr, s.eventBus);
  }
  std::shared_ptr<IAchievementManager> createAchievementManager(const GameplayServices& s) override {
    return AchievementManager::create(s.eventBus, s.store, s.texts);
  }
};

// The store that records which keys pass through it.
class Recording : public core::storage::IStorageManager {
 public:
  explicit Recording(std::shared_ptr<core::storage::IStorageManager> inner) : inner_(std::move(inner)) {}
  // written and values grow together, so index i in both is the same write. A key saved twice is
  // listed twice, and a replay repeats it.
  void saveData(const std::string& key, const Value& value) override {
    written.push_back(key);
    values.push_back(value);
    inner_->saveData(key, value);
  }
  // The key is noted before the lookup, so keys with no stored value are listed too.
  std::optional<Value> loadData(const std::string& key) override {
    read.push_back(key);
    return inner_->loadData(key);
  }
  // Passed on without a note, so these calls show up in neither list.
  Value loadOrSetDefaultData(const std::string& key, const Value& value) override {
    return inner_->loadOrSetDefaultData(key, value);
  }
  void clearData() override {}
  void destroy() override {}
  std::vector<std::string> written, read;
  std::vector<Value> values;

 protected:
  // Opens a batch on the inner store and holds it until closeBatch, so that a batch begun on the
  // recorder is also one batch on the real store.
  void openBatch() override { batch_ = std::make_unique<core::storage::StorageBatch>(inner_->beginBatch()); }
  void closeBatch(bool) override { batch_.reset(); }

 private:
  std::shared_ptr<core::storage::IStorageManager> inner_;
  // Declared after inner_ and so destroyed before it: a batch must not outlive its store.
  std::unique_ptr<core::storage::StorageBatch> batch_;
};

// A game begun on the real store, with its save keys and the keys the check reads.
struct Game {
  Game() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zandle-bench-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, which is why pattern is a modifiable string.
    // Each Game gets a folder of its own.
    folder = mkdtemp(pattern.data());
    // Drops diagnostic output during the run. The sink is shared by the whole process, so the
    // destructor puts the usual one back.
    platform::Diagnostics::setSink([](std::string_view) {});
    store = std::make_shared<core::storage::StorageManagerLocalStore>("brimholt", folder.string());
    recording = std::make_shared<Recording>(store);
    GameplayServices services;
    services.eventBus = bus;
    services.store = recording;
    services.texts = std::make_shared<NoTexts>();
    auto settings = std::make_shared<const setting::GameSettings>(setting::GameSettings::fromXmlText(
        "<settings><BombChargerScore>100</BombChargerScore><SecondsForLevel>90</SecondsForLevel>"
        "<TileHitRadius>24</TileHitRadius><BackgroundsForLevels>1</BackgroundsForLevels></settings>"));
    controller = GamePlayController::create(services, settings, std::make_shared<Parts>());
    controller->startGame();
    // No GUI runs here, so the event that the game panel is shown is sent by hand.
    ui::GuiEvent show(ui::GuiEvent::GUI_GAMEPANEL_SHOW);
    bus->dispatchSceneEvent(show, ui::GuiEvent::TOPIC);
    // Forgets what starting the game wrote, so that the lists hold the writes of one deactivation
    // only.
    recording->written.clear();
    recording->values.clear();
    deactivate();
    // Copied right after the dispatch, which relies on the save being finished when deactivate()
    // returns.
    saveKeys = recording->written;
    saveValues = recording->values;
    // Drops the reads made so far, leaving just the keys that the check itself asks for.
    recording->read.clear();
    UnfinishedGameCheck::firstFailure(*recording);
    checkKeys = recording->read;
  }
  // Goes from user to used: the controller first, then the recorder, then the store, and the
  // folder last, when nothing here holds the store any more.
  ~Game() {
    controller->destroy();
    controller.reset();
    recording.reset();
    store.reset();
    platform::Diagnostics::resetSink();
    std::filesystem::remove_all(folder);
  }
  void deactivate() {
    bus->dispatchEvent(std::make_shared<platform::Event>(core::app::ApplicationEvent::DEACTIVATE_APP));
  }

  std::filesystem::path folder;
  // Ready before the constructor body, which passes it to the services.
  std::shared_ptr<core::eventbus::ITovEventBus> bus = std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
  std::shared_ptr<core::storage::IStorageManager> store;
  std::shared_ptr<Recording> recording;
  std::shared_ptr<GamePlayController> controller;
  std::vector<std::string> saveKeys, checkKeys;
  std::vector<nlohmann::json> saveValues;
};

// The save of a whole game at deactivation, through the real store: one batch.
void BM_DeactivationSave(benchmark::State& state) {
  Game game;
  // This goes through the recorder, so the time includes its note of each write. Setting up the
  // game stays outside the loop.
  for (auto _ : state) game.deactivate();
  state.counters["writes"] = static_cast<double>(game.saveKeys.size());
}
BENCHMARK(BM_DeactivationSave)->Unit(benchmark::kMillisecond);

// The same writes, raw, in one batch; the save should stay within 1.5 times this.
void BM_RawWritesInOneBatch(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    // The batch ends with each pass of the loop, so closing it is part of the measured time, as it
    // is for the real save.
    auto batch = game.store->beginBatch();
    for (std::size_t i = 0; i < game.saveKeys.size(); ++i) game.store->saveData(game.saveKeys[i], game.saveValues[i]);
  }
  state.counters["writes"] = static_cast<double>(game.saveKeys.size());
}
BENCHMARK(BM_RawWritesInOneBatch)->Unit(benchmark::kMillisecond);

// The check of a stored game; it should stay within 2 times a raw read of the same keys.
void BM_UnfinishedGameCheck(benchmark::State& state) {
  Game game;
  // Reads from the store directly, not through the recorder, so that both read benchmarks time the
  // same store.
  for (auto _ : state) benchmark::DoNotOptimize(UnfinishedGameCheck::firstFailure(*game.store));
  state.counters["reads"] = static_cast<double>(game.checkKeys.size());
}
BENCHMARK(BM_UnfinishedGameCheck)->Unit(benchmark::kMicrosecond);

void BM_RawReadOfTheCheckedKeys(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    // The same keys in the same order as the check asked for them, repeats included.
    for (const auto& key : game.checkKeys) benchmark::DoNotOptimize(game.store->loadData(key));
  }
  state.counters["reads"] = static_cast<double>(game.checkKeys.size());
}
BENCHMARK(BM_RawReadOfTheCheckedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
