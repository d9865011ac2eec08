// zandle-collector: records what the analytics client sends, on 127.0.0.1 only.
//
//   zandle-collector [--port N] [--log FILE] [--answer ok|STATUS|slow:MS|cut|hang] [--tls DIR]
//
// With --tls it serves HTTPS with a certificate for 127.0.0.1 and localhost from a CA made at start,
// written to DIR/ca.pem; without it, plain HTTP. --log writes one JSON line per request.
#include <signal.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "support/collector/TestCollector.h"

namespace {

// Set in the signal handler and polled by the wait loop in main. A handler may do very little, so
// the shutdown itself happens outside it.
std::atomic<bool> stopRequested = false;

void onSignal(int) { stopRequested = true; }

int usage() {
  std::cerr << "usage: zandle-collector [--port N] [--log FILE] [--answer ok|STATUS|slow:MS|cut|hang] [--tls DIR]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  zandle::test::TestCollector::Options options;
  options.tls = false;
  std::string logFile;
  zandle::test::CollectorAnswer answer;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // Each option takes a value, so an option at the end without one gets the usage text and exit
    // code 2.
    if (i + 1 >= argc) return usage();
    const std::string value = argv[++i];
    try {
      if (argument == "--port") {
        // stoi throws when the text does not start with a number or is out of range; the catch
        // below turns that into the usage text.
        options.port = std::stoi(value);
      } else if (argument == "--log") {
        logFile = value;
      } else if (argument == "--answer") {
        const auto parsed = zandle::test::CollectorAnswer::parse(value);
        if (!parsed) return usage();
        answer = *parsed;
      } else if (argument == "--tls") {
        options.tls = true;
        options.tlsFolder = value;
      } else {
        return usage();
      }
    } catch (const std::exception&) {
      return usage();
    }
  }
  signal(SIGINT, onSignal);
  signal(SIGTERM, onSignal);
  // Writing to a connection the client has closed would otherwise end the process with SIGPIPE;
  // ignored, the write just returns an error.
  signal(SIGPIPE, SIG_IGN);

  std::ofstream log;
  if (!logFile.empty()) {
    // Appending keeps the requests recorded by earlier runs.
    log.open(logFile, std::ios::app);
    if (!log) {
      std::cerr << "zandle-collector: cannot write " << logFile << "\n";
      return 1;
    }
  }
  // The mutex and the log are declared before the collector because its callback uses both by
  // reference, so they must be destroyed after it.
  std::mutex logMutex;
  try {
    zandle::test::TestCollector collector(options);
    collector.setDefaultAnswer(answer);
    collector.onRequest([&](const zandle::test::CollectedRequest& request) {
      // An ordered object keeps the keys in this order in the file. The body is nested as JSON
      // when the request has a parsed document, and is a plain string otherwise.
      nlohmann::ordered_json line{
          {"method", request.method},
          {"path", request.path},
          {"contentType", request.header("Content-Type")},
          {"answer", request.answer},
          {"body", request.document.is_null() ? nlohmann::json(request.body) : request.document}};
      // Keeps each line whole if callbacks overlap. Bytes that are not valid UTF-8 are replaced,
      // as dump would otherwise throw, and endl makes each line readable in the file at once.
      std::lock_guard lock(logMutex);
      if (log.is_open())
        log << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
    });
    std::cout << "zandle-collector: " << collector.baseUrl();
    if (options.tls) std::cout << " (CA " << collector.caFile() << ")";
    // Flushed so that a program that started the collector can read the address straight away
    // through a pipe.
    std::cout << std::endl;
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    collector.release();
  } catch (const std::exception& error) {
    std::cerr << "zandle-collector: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
