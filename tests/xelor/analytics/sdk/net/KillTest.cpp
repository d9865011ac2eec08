/*
 * Kills a delivering child process twenty times over the same stored queue and checks that no
 * message it reported as queued is lost. Each round starts a child with a fresh range of numbers,
 * reads the numbers it prints, then kills it at a chosen point. A last child drains what is left
 * in the folder. The collector's recorded requests are then compared with the printed numbers, and
 * a repeat is accepted only after a request that was the latest one recorded when a child had been
 * killed.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/SqliteLocalStore.h"
#include "support/TempFolder.h"
#include "support/collector/TestCollector.h"

extern char** environ;

namespace zandle::xelor::analytics::sdk {
namespace {

// The child, started as a process of its own (not a fork of this one, whose collector threads hold
// OpenSSL state), with its output read line by line.
class Child {
 public:
  explicit Child(const std::vector<std::string>& arguments) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    // The pointers lead into the caller's strings, which outlive the spawn call; argv[0] is used
    // as the path as it stands, with no PATH search.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or read would never report end of file after the
    // child dies.
    close(fds[1]);
    output_ = fds[0];
    if (spawned != 0) throw std::runtime_error("spawn failed");
  }
  ~Child() {
    kill();
    close(output_);
  }
  // The next line, or none when the deadline passes or the child ended.
  std::optional<std::string> line(std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
      const auto newline = buffer_.find('\n');
      if (newline != std::string::npos) {
        std::string text = buffer_.substr(0, newline);
        buffer_.erase(0, newline + 1);
        return text;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd descriptor{output_, POLLIN, 0};
      // A timeout or an interrupted poll goes round again, where the deadline check decides
      // whether to give up.
      if (poll(&descriptor, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[4096];
      const ssize_t got = read(output_, chunk, sizeof(chunk));
      // At end of file an unfinished line stays in the buffer and is not returned, so a number cut
      // short by the kill is never taken for a printed one.
      if (got <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<std::size_t>(got));
    }
  }
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    // Waiting reaps the child and makes sure it is gone before the next one opens the same folder.
    // Resetting pid_ then turns the destructor's second call into a no-op.
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string buffer_;
};

std::vector<int> numbersIn(const test::CollectedRequest& request) {
  std::vector<int> numbers;
  auto add = [&](const nlohmann::json& member) {
    // "id-7" gives 7; a member without an eventId falls back to "id--1" and gives -1.
    numbers.push_back(std::stoi(member.value("eventId", "id--1").substr(3)));
  };
  if (!request.document.is_object()) return numbers;
  if (request.document.contains("eventMessages")) {
    for (const auto& member : request.document["eventMessages"]) add(member);
  } else if (request.document.contains("eventId")) {
    add(request.document);
  }
  return numbers;
}

TEST(DeliveryKill, EveryPrintedNumberIsDeliveredThroughTwentyKills) {
  test::TempFolder folder;
  test::TestCollector collector;
  std::mt19937 random(27);
  const std::vector<std::string> stops = {"none", "request-out", "before-commit", "in-enqueue"};
  std::set<int> printed;
  std::set<std::string> stopsSeen;
  std::set<std::size_t> excused;
  int next = 0;
  for (int round = 0; round < 20; ++round) {
    // Round 0 runs "none", round 1 "request-out" and so on, so each of the four stops gets five
    // rounds.
    const std::string stop = stops[static_cast<std::size_t>(round) % stops.size()];
    const int count = std::uniform_int_distribution<int>(10, 60)(random);
    Child child({DELIVERY_KILL_CHILD, folder.str(), collector.baseUrl(), collector.caFile(), std::to_string(next),
                 std::to_string(count), stop});
    // Kill at a seeded number of printed lines, or when it stopped where it was told to.
    const int killAfter = std::uniform_int_distribution<int>(1, count)(random);
    int lines = 0;
    while (auto text = child.line(std::chrono::seconds(10))) {
      if (text->rfind("stopped ", 0) == 0) {
        stopsSeen.insert(text->substr(8));
        break;
      }
      if (*text == "idle") break;
      printed.insert(std::stoi(*text));
      // Only "none" uses killAfter. The other children are read until they report their stop, go
      // idle, end or stay silent for ten seconds.
      if (stop == "none" && ++lines >= killAfter) break;
    }
    child.kill();
    // What reached the collector before the kill has been recorded by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The latest request may have been answered without the child removing its messages, so the
    // next child may send them again. With 7 requests recorded, index 6 is excused.
    if (collector.requestCount() > 0) excused.insert(collector.requestCount() - 1);
    // The whole range is used up even if the child died before queueing all of it, so no number is
    // given out twice.
    next += count;
  }
  {
    // A count of 0 queues nothing new; the child only delivers what the killed ones left. The end
    // of this block waits for it to exit, before the store is opened below.
    Child drain({DELIVERY_KILL_CHILD, folder.str(), collector.baseUrl(), collector.caFile(), std::to_string(next), "0",
                 "idle-exit"});
    bool idle = false;
    while (auto text = drain.line(std::chrono::seconds(20))) {
      if (*text == "idle") {
        idle = true;
        break;
      }
    }
    EXPECT_TRUE(idle);
  }

  const auto requests = collector.requests();
  std::map<int, std::vector<std::size_t>> acceptedBy;
  for (std::size_t index = 0; index < requests.size(); ++index) {
    for (int number : numbersIn(requests[index])) acceptedBy[number].push_back(index);
  }
  for (int number : printed) EXPECT_EQ(acceptedBy.count(number), 1u) << "message " << number << " never arrived";
  for (const auto& [number, by] : acceptedBy) {
    // Arriving without having been printed is allowed: the "in-enqueue" stop comes after the
    // message is stored but before its number is printed.
    EXPECT_LT(number, next) << "never queued";
    for (std::size_t i = 0; i + 1 < by.size(); ++i) {
      // Each request but the last that carried the number must be excused. For requests 6 and 9,
      // index 6 is looked up and 9 is not.
      EXPECT_EQ(excused.count(by[i]), 1u) << "message " << number << " again after request " << by[i];
    }
  }
  platform::store::SqliteLocalStore store("AnalyticsEvents", folder.str());
  EXPECT_TRUE(store.keys().empty());
  // Guards against passing with hardly anything queued; the next check does the same for stop
  // points that were never reached.
  EXPECT_GT(printed.size(), 100u);
  EXPECT_EQ(stopsSeen, (std::set<std::string>{"before-commit", "in-enqueue", "request-out"}));
}

}  // namespace
}  // namespace zandle::xelor::analytics::sdk
