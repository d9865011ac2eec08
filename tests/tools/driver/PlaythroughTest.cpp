// The whole game through the real binary: the two play-through scripts, one after the other over one
// fresh data folder, checked by the screen flow's log and the screenshots. A failure names the script
// line of the step where the run went its own way.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "display/ImageCompare.h"
#include "platform/Bitmap.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* STATE_MARK = "newState=";
constexpr const char* STATE_PREFIX = "guiManager.fsm.state.";
constexpr const char* AD_PAUSE = "Ad Pause event handled by GamePanel";
constexpr const char* AD_RESUME = "Ad Resume event handled by GamePanel";
constexpr const char* SESSION_SAVED = "--- saving current session data for GUIManager  ---";
constexpr const char* SESSION_LOADED = "--- loading of current session data for GUIManager ---";

std::vector<std::string> readLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One script command: its line in the file and its text, as the driver logs it.
struct Command {
  int line = 0;
  std::string text;
};

// A run of one script, read back from its log: the commands the driver logged, in step with the
// script's own, so that any log line can be traced to the script line that was running.
class ScriptRun {
 public:
  ScriptRun(fs::path script, fs::path log) : script_(std::move(script)), log_(readLines(log)) {
    const auto lines = readLines(script_);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& text = lines[i];
      if (text.empty() || text[0] == '#' || text.find_first_not_of(" \t\r") == std::string::npos) continue;
      commands_.push_back({static_cast<int>(i + 1), text});
    }
  }

  const std::vector<std::string>& log() const { return log_; }
  const std::vector<Command>& commands() const { return commands_; }

  // The script line that was running at log line `at` (the last command logged at or before it).
  std::string stepAt(std::size_t at) const {
    std::size_t logged = 0;
    std::string last;
    for (std::size_t i = 0; i <= at && i < log_.size(); ++i) {
      if (isCommandLine(log_[i])) {
        ++logged;
        last = log_[i];
      }
    }
    if (logged == 0) return script_.filename().string() + ": before its first command";
    const Command& command = commands_[std::min(logged, commands_.size()) - 1];
    return script_.filename().string() + ":" + std::to_string(command.line) + ": " + command.text + " (log: " + last +
           ")";
  }
  std::string lastStep() const { return stepAt(log_.empty() ? 0 : log_.size() - 1); }

  // The states the screen flow entered, with the log line of each.
  std::vector<std::pair<std::string, std::size_t>> states() const {
    std::vector<std::pair<std::string, std::size_t>> found;
    for (std::size_t i = 0; i < log_.size(); ++i) {
      const std::size_t at = log_[i].find(STATE_MARK);
      if (at != std::string::npos) found.emplace_back(log_[i].substr(at + std::string(STATE_MARK).size()), i);
    }
    return found;
  }

  std::vector<std::size_t> linesWith(const std::string& text) const {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < log_.size(); ++i) {
      if (log_[i].find(text) != std::string::npos) found.push_back(i);
    }
    return found;
  }

 private:
  // "frame F t=T: command"
  bool isCommandLine(const std::string& line) const {
    if (line.rfind("frame ", 0) != 0) return false;
    const std::size_t colon = line.find(": ");
    return colon != std::string::npos && line.find(" t=") < colon;
  }

  fs::path script_;
  std::vector<std::string> log_;
  std::vector<Command> commands_;
};

class PlaythroughTest : public ::testing::Test {
 protected:
  // Runs one script at 682x1024 over the shared data folder; the shots go to the working folder.
  int run(const fs::path& script, const fs::path& log) {
    const fs::path dir = folder_.path();
    const std::string command = "cd " + dir.string() + " && " + ZANDLE_DRIVER_PATH + " --seed 7 --size 682x1024" +
                                " --analytics-url http://127.0.0.1:1/ --data " + (dir / "store").string() +
                                " --script " + script.string() + " --log " + log.string() + " 2>>" +
                                (dir / "stderr.txt").string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void expectStates(const ScriptRun& run, const std::vector<std::string>& names) {
    const auto states = run.states();
    for (std::size_t i = 0; i < std::max(states.size(), names.size()); ++i) {
      const std::string expected = i < names.size() ? STATE_PREFIX + names[i] : "(no further state)";
      if (i >= states.size()) {
        ADD_FAILURE() << "state " << i + 1 << " should be " << expected << ", but the flow entered no more; last step "
                      << run.lastStep();
        return;
      }
      if (states[i].first != expected) {
        const std::string after =
            i == 0 ? std::string("at the start")
                   : "after " + states[i - 1].first + ", entered at " + run.stepAt(states[i - 1].second);
        ADD_FAILURE() << "state " << i + 1 << " should be " << expected << " " << after << "; the flow entered "
                      << states[i].first << " instead, at " << run.stepAt(states[i].second);
        return;
      }
    }
  }

  // At each Continue of a level end, the advert's pause and then its resume, before the next state.
  void expectAdvertAtEachLevelEndContinue(const ScriptRun& run) {
    const auto states = run.states();
    const auto pauses = run.linesWith(AD_PAUSE);
    const auto resumes = run.linesWith(AD_RESUME);
    std::size_t continues = 0;
    for (std::size_t i = 0; i + 1 < states.size(); ++i) {
      if (states[i].first != std::string(STATE_PREFIX) + "showLevelEnd" ||
          states[i + 1].first == std::string(STATE_PREFIX) + "showAchievements")
        continue;
      const std::size_t from = states[i].second;
      const std::size_t to = states[i + 1].second;
      auto inside = [&](const std::vector<std::size_t>& lines) -> std::optional<std::size_t> {
        for (std::size_t line : lines) {
          if (line > from && line < to) return line;
        }
        return std::nullopt;
      };
      const auto pause = inside(pauses);
      const auto resume = inside(resumes);
      EXPECT_TRUE(pause.has_value()) << "no \"" << AD_PAUSE << "\" at the level end's Continue, " << run.stepAt(to);
      EXPECT_TRUE(resume.has_value()) << "no \"" << AD_RESUME << "\" at the level end's Continue, " << run.stepAt(to);
      if (pause && resume) {
        EXPECT_LT(*pause, *resume) << "the advert resumed before it paused, " << run.stepAt(*pause);
      }
      ++continues;
    }
    EXPECT_EQ(continues, 1u) << "one Continue from a level end in each script";
    EXPECT_EQ(pauses.size(), continues) << "an advert pause elsewhere";
  }

  void expectNoSoftFault(const ScriptRun& run) {
    for (std::size_t line : run.linesWith("Soft fault"))
      ADD_FAILURE() << run.log()[line] << "\n  at " << run.stepAt(line);
  }

  // Every shot written, each different from the one before it (across both runs).
  void expectShots(const ScriptRun& run) {
    for (const Command& command : run.commands()) {
      if (command.text.rfind("shot ", 0) != 0) continue;
      const std::string name = command.text.substr(5);
      const std::string where = "script line " + std::to_string(command.line) + ": " + command.text;
      auto shot = zandle::display::test::readPng((folder_.path() / name).string());
      if (!shot) {
        ADD_FAILURE() << name << " was not written, " << where;
        continue;
      }
      EXPECT_EQ(shot->width, 682) << where;
      EXPECT_EQ(shot->height, 1024) << where;
      if (previous_) {
        EXPECT_TRUE(shot->pixels != previous_->pixels) << name << " shows the same as the shot before, " << where;
      }
      previous_ = std::move(shot);
    }
  }

  zandle::test::TempFolder folder_;
  std::optional<zandle::platform::Bitmap> previous_;
};

TEST_F(PlaythroughTest, TwoScriptsPlayAGameFromTheIntroToALostLevelAndBack) {
  const fs::path scripts = ZANDLE_DRIVER_SCRIPTS_DIR;
  const fs::path dir = folder_.path();

  // 1: help, the sound, level 1 with a cleared line, the pause menu's screens, the level end, level 2, the save.
  const fs::path script1 = scripts / "playthrough-1.txt";
  const int code1 = run(script1, dir / "log-1.txt");
  const ScriptRun run1(script1, dir / "log-1.txt");
  EXPECT_EQ(code1, 0) << "playthrough-1 stopped at " << run1.lastStep();
  expectStates(run1,
               {"showGameStart", "showHelp", "showGameStart", "showGoal", "GameplayStart", "showInGameMenu", "showStat",
                "showInGameMenu", "showAchievements", "showInGameMenu", "showExitConfirmation", "showInGameMenu",
                "GameplayStart", "showLevelEnd", "showAchievements", "showLevelEnd", "showGoal", "GameplayStart"});
  expectAdvertAtEachLevelEndContinue(run1);
  EXPECT_FALSE(run1.linesWith(SESSION_SAVED).empty())
      << "no \"" << SESSION_SAVED << "\"; last step " << run1.lastStep();
  expectNoSoftFault(run1);
  expectShots(run1);

  // 2: the resume, a restart, a missed level 1 and back to the intro.
  const fs::path script2 = scripts / "playthrough-2.txt";
  const int code2 = run(script2, dir / "log-2.txt");
  const ScriptRun run2(script2, dir / "log-2.txt");
  EXPECT_EQ(code2, 0) << "playthrough-2 stopped at " << run2.lastStep();
  expectStates(run2,
               {"showGameStart", "showLoadUnfinishedSession", "showGoal", "GameplayStart", "showInGameMenu",
                "showExitConfirmation", "showGameStart", "showGoal", "GameplayStart", "showLevelEnd", "showGameStart"});
  expectAdvertAtEachLevelEndContinue(run2);
  EXPECT_FALSE(run2.linesWith(SESSION_LOADED).empty())
      << "no \"" << SESSION_LOADED << "\"; last step " << run2.lastStep();
  expectNoSoftFault(run2);
  expectShots(run2);
}

}  // namespace
