/*
 * Builds a gameplay controller for tests on the real board, goal, powerup, particle and
 * achievement parts, over a fixed letter grid. The fixture owns the event bus, the fakes and the
 * recorders, and `services()` hands them to the controller; the parts factory receives the same
 * bundle, so its parts and the test share one bus and one store. A test constructs the fixture,
 * calls `make()` or `makeAndStart()`, then `begin()`, and plays through `drag()`, `settle()` and
 * screen events. Results are read from the recorded events, the view, the grid and `faults`.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/ApplicationEvent.h"
#include "core/common/ErrorLog.h"
#include "core/eventbus/EventBusProxy.h"
#include "display/Point.h"
#include "display/Sprite.h"
#include "game/gameplay/achievment/AchievementManager.h"
#include "game/gameplay/board/Board.h"
#include "game/gameplay/board/ScoreCalculator.h"
#include "game/gameplay/board/WordValidator.h"
#include "game/gameplay/board/support/BoardFixture.h"
#include "game/gameplay/board/support/RecordingBoardView.h"
#include "game/gameplay/controller/GamePlayController.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/goal/GoalProcessor.h"
#include "game/gameplay/particle/ParticleManager.h"
#include "game/gameplay/powerup/IBombTilePowerup.h"
#include "game/gameplay/powerup/PowerupManager.h"
#include "game/gameplay/tile/BaseTileMotionController.h"
#include "game/gameplay/tile/TileConstants.h"
#include "game/support/FakeGameTexts.h"
#include "game/support/RecordingSoundManager.h"
#include "setting/GameSettings.h"
#include "setting/StorageConstants.h"
#include "support/FakeGameStore.h"
#include "support/GameplayEventRecorder.h"
#include "support/RecordingAnalyticManager.h"
#include "support/ScopedTextureSet.h"
#include "ui/guimanager/GuiEvent.h"
#include "xelor/analytics/utils/ManualDateClock.h"

namespace zandle::game::testing {

// The real parts on a fixed grid, a recording board view and the fixture's word list. Each board it
// makes gets a view of its own; the latest is kept for the test.
class TestPartsFactory : public IGameplayPartsFactory {
 public:
  // The rows stay in the factory and go to a new generator at each `createBoard`, so a second
  // board starts from the same letters.
  explicit TestPartsFactory(std::vector<std::string> rows) : rows_(std::move(rows)) {}

  std::shared_ptr<IBoard> createBoard(const GameplayServices& s,
                                      std::shared_ptr<const setting::GameSettings> settings) override {
    generator = std::make_shared<FixedBoardGenerator>(rows_);
    view = std::make_shared<RecordingBoardView>(s.eventBus);
    motion = std::make_shared<BaseTileMotionController>(s.eventBus);
    // `view` and `motion` go to the board and also stay in the members, so the test drives the
    // very objects that the board works with.
    auto board = Board::create(
        Board::Services{generator, std::make_shared<WordValidator>(std::string_view(BoardFixture::WORDS)),
                        std::make_shared<ScoreCalculator>(), motion, "en-US", std::make_shared<FakeTileViewFactory>(),
                        s.store, s.eventBus, std::move(settings), view});
    // Kept under its concrete type, because the caller receives the board as an `IBoard`.
    realBoard = board;
    return board;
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

  // Null until `createBoard` has run; the fixture's `view()`, `drag()` and `settle()` need them
  // set.
  std::shared_ptr<FixedBoardGenerator> generator;
  std::shared_ptr<RecordingBoardView> view;
  std::shared_ptr<BaseTileMotionController> motion;
  std::shared_ptr<Board> realBoard;

 private:
  std::vector<std::string> rows_;
};

// A controller on the real board and gameplay parts, with fakes for sound, analytics and the screens
// (screen events are sent by the test). Soft faults are collected.
class ControllerFixture {
 public:
  // The time handed to `updateLogic` at each step: 33 ms is about 30 steps a second.
  static constexpr int STEP_MS = 33;

  // A store passed in lets a second fixture load what an earlier one saved, as a new run of the
  // game would. Without one the fixture makes an empty store of its own.
  explicit ControllerFixture(std::vector<std::string> rows = BoardFixture::defaultRows(),
                             std::shared_ptr<test::FakeGameStore> sharedStore = nullptr)
      : store(sharedStore ? std::move(sharedStore) : std::make_shared<test::FakeGameStore>()),
        parts(std::make_shared<TestPartsFactory>(std::move(rows))) {
    // Keeps the first line of a message: "bad value\ndetails" is stored as "bad value", and a
    // message without a line break is kept whole, since `substr` accepts `npos` as a length. The
    // callback captures `this`, so it must be taken back before the fixture goes.
    core::ErrorLog::setCallback([this](const std::string& m) { faults.push_back(m.substr(0, m.find('\n'))); });
    settings = std::make_shared<setting::GameSettings>(setting::GameSettings::fromXmlText(
        "<settings><BombChargerScore>100</BombChargerScore><SecondsForLevel>90</SecondsForLevel>"
        "<TileHitRadius>24</TileHitRadius><BackgroundsForLevels>1</BackgroundsForLevels></settings>"));
    // Ids 1 to 25 get texts that carry their own number: "achievements_7_title" gives "title 7",
    // so an expectation can tell which achievement a text belongs to.
    for (int id = 1; id <= 25; ++id) {
      texts->texts["achievements_" + std::to_string(id) + "_title"] = "title " + std::to_string(id);
      texts->texts["achievements_" + std::to_string(id) + "_description"] = "description " + std::to_string(id);
    }
  }
  // The controller goes first, while the log callback still points at a live `faults`, so that
  // errors logged during its teardown are collected too. It is null when the test did not call
  // `make()`.
  ~ControllerFixture() {
    if (controller) controller->destroy();
    core::ErrorLog::setCallback(nullptr);
  }

  // Every call fills a new bundle with the same shared objects. `realStore` has to be set before
  // `make()`, because the choice between it and the fake is made here.
  GameplayServices services() {
    GameplayServices s;
    s.eventBus = bus;
    s.store = realStore ? realStore : store;
    s.sound = sound;
    s.analytics = analytics;
    s.texts = texts;
    s.clock = clock;
    return s;
  }

  // What `Game` and the screen flow do at start-up: the controller, the board root, then `startGame`.
  void make() {
    // The controller comes first so that it is there to hear the root announced; `root` is a
    // member and stays alive as long as the fixture.
    controller = GamePlayController::create(services(), settings, parts);
    gui(ui::GuiEvent::GUI_GAMEPANEL_ROOT_CREATED, root);
  }
  void makeAndStart() {
    make();
    controller->startGame();
  }
  // The goals screen's Begin: the in-game screen shows and play starts.
  void begin() {
    gui(ui::GuiEvent::GUI_GAMEPANEL_SHOW);
    core::eventbus::send<GameplayStarted>(*bus);
  }

  // `std::any` remembers the exact type put into it, so `data` must have the type the listener
  // casts to; a merely convertible one does not match.
  void gui(const char* type, std::any data = {}) {
    ui::GuiEvent event(type, false, std::move(data));
    bus->dispatchSceneEvent(event, ui::GuiEvent::TOPIC);
  }
  // Sent without a topic, unlike the screen events from `gui()`.
  void deactivate() {
    bus->dispatchEvent(std::make_shared<platform::Event>(core::app::ApplicationEvent::DEACTIVATE_APP));
  }

  std::shared_ptr<Board> board() const { return parts->realBoard; }
  RecordingBoardView& view() const { return *parts->view; }

  static int centre(int index) { return BoardFixture::centre(index); }
  // A finger along the cells, through the tiles' and the board view's calls.
  void drag(const std::vector<std::pair<int, int>>& cells) {
    // `cells` holds column and row pairs and must not be empty. Three cells give one tap start,
    // two moves and a finish at the third centre. Points are relative to the tile layer here,
    // whereas `dragBomb()` adds the layer's position.
    auto b = board();
    auto controllerOf = view().controller.lock();
    std::shared_ptr<ITile> first = b->getTile(cells.front().first, cells.front().second);
    BoardFixture::tileBegin(first);
    controllerOf->onTapStart(centre(cells.front().first), centre(cells.front().second));
    for (std::size_t i = 1; i < cells.size(); ++i)
      controllerOf->onTapMove(centre(cells[i].first), centre(cells[i].second));
    // The end goes to the tile the drag began on, not to the one under the finger at the end;
    // `first` keeps that tile alive until then.
    BoardFixture::tileEnd(first);
    controllerOf->onTapFinish(centre(cells.back().first), centre(cells.back().second));
  }
  // The match animation's end, then steps until every tile rests.
  void settle() {
    view().completeMatchAnimation();
    // At most 400 steps, or 13.2 seconds of game time, so motion that does not end cannot hang the
    // test. The update after the loop runs even if nothing moved, and gives the controller one
    // step with the tiles at rest.
    for (int step = 0; step < 400 && parts->motion->isMovementInProgress(); ++step) controller->updateLogic(STEP_MS);
    controller->updateLogic(STEP_MS);
  }

  // A drag of the bomb button over the cell, then its end.
  void dragBomb(int column, int row) {
    // Stored as a `PowerupKind` first, so that this type, not the bare `typeid` result, ends up in
    // the event's data.
    const PowerupKind bomb = typeid(IBombTilePowerup);
    gui(ui::GuiEvent::GUI_GAMEPANEL_TILE_POWERUP_DRAG_STARTED, bomb);
    const BoardPoint layer = view().getTileLayerPosition();
    gui(ui::GuiEvent::GUI_GAMEPANEL_TILE_POWERUP_DRAG_MOVE,
        display::Point{layer.x + centre(column), layer.y + centre(row)});
    gui(ui::GuiEvent::GUI_GAMEPANEL_TILE_POWERUP_DRAG_FINISHED, bomb);
  }

  // Counts from the fixture's construction, or from the last time the test cleared `events.sent`.
  int count(const char* type) const {
    int n = 0;
    for (const auto& sent : events.sent) n += sent.type == type ? 1 : 0;
    return n;
  }

  // The letters as ten rows from the top, '.' for an empty cell.
  std::vector<std::string> grid() const {
    // `getTile` takes the column first while the strings are indexed by row first: the tile at
    // column 3, row 7 lands in `rows[7][3]`. One character of the symbol is kept, so that the
    // columns line up.
    std::vector<std::string> rows(10, std::string(10, '.'));
    for (int c = 0; c < 10; ++c) {
      for (int r = 0; r < 10; ++r) {
        if (auto tile = board()->getTile(c, r)) rows[r][c] = tile->symbol()[0];
      }
    }
    return rows;
  }

  // Members are built in the order they are declared and destroyed in reverse, so the textures are
  // there before the parts below and outlast them. For the same reason `bus` must stay above
  // `events`, which is built from it.
  zandle::test::ScopedTextureSet textureSet{1};
  std::shared_ptr<core::eventbus::ITovEventBus> bus = std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
  test::GameplayEventRecorder events{bus};
  std::shared_ptr<test::FakeGameStore> store;
  // When set, the controller's store in place of the fake.
  std::shared_ptr<core::storage::IStorageManager> realStore;
  std::shared_ptr<RecordingSoundManager> sound = std::make_shared<RecordingSoundManager>();
  std::shared_ptr<test::RecordingAnalyticManager> analytics = std::make_shared<test::RecordingAnalyticManager>();
  std::shared_ptr<FakeGameTexts> texts = std::make_shared<FakeGameTexts>();
  std::shared_ptr<xelor::analytics::utils::ManualDateClock> clock =
      std::make_shared<xelor::analytics::utils::ManualDateClock>(1766851200123);
  std::shared_ptr<TestPartsFactory> parts;
  std::shared_ptr<const setting::GameSettings> settings;
  std::shared_ptr<display::Sprite> root = std::make_shared<display::Sprite>();
  std::shared_ptr<GamePlayController> controller;
  std::vector<std::string> faults;
};

}  // namespace zandle::game::testing
