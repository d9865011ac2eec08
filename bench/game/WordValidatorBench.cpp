// Loading the word list and checking words, with the memory the loaded list holds.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/gameplay/board/WordValidator.h"

namespace {

// The heap bytes in use, as the C library counts them.
long long liveBytes() { return static_cast<long long>(mallinfo2().uordblks); }

constexpr std::size_t WORDS = 150000;

// A list shaped like the shipped one: lower-case words of 3 to 15 letters, CR LF, by ascending length.
struct WordList {
  std::string text;
  std::vector<std::string> words;

  WordList() {
    std::mt19937 random(20261227);
    std::discrete_distribution<int> length({0, 0, 0, 4, 8, 12, 15, 16, 15, 12, 8, 5, 3, 1, 1, 1});
    std::uniform_int_distribution<int> letter('a', 'z');
    words.reserve(WORDS);
    while (words.size() < WORDS) {
      std::string word(static_cast<std::size_t>(length(random)), ' ');
      for (char& c : word) c = static_cast<char>(letter(random));
      words.push_back(std::move(word));
    }
    std::sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
      return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    for (const std::string& word : words) text += word + "\r\n";
  }
};

const WordList& wordList() {
  static const WordList list;
  return list;
}

// Words of length 8, the most common one, picked across the list.
std::vector<std::string> sampleWords(std::size_t count) {
  std::vector<std::string> sample;
  const auto& words = wordList().words;
  for (std::size_t i = 0; sample.size() < count; i = (i + 7919) % words.size()) {
    if (words[i].size() == 8) sample.push_back(words[i]);
  }
  return sample;
}

void BM_LoadWordList(benchmark::State& state) {
  const std::string& text = wordList().text;
  long long bytes = 0;
  for (auto _ : state) {
    const long long before = liveBytes();
    auto validator = std::make_unique<zandle::game::WordValidator>(std::string_view(text));
    bytes = liveBytes() - before;
    benchmark::DoNotOptimize(validator.get());
  }
  state.counters["words"] = static_cast<double>(WORDS);
  state.counters["fileBytes"] = static_cast<double>(text.size());
  state.counters["listBytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LoadWordList)->Unit(benchmark::kMillisecond);

void runChecks(benchmark::State& state, const std::vector<std::string>& words) {
  static const zandle::game::WordValidator validator{std::string_view(wordList().text)};
  std::size_t i = 0;
  std::size_t valid = 0;
  for (auto _ : state) {
    valid += validator.isWordValid(words[i]) ? 1 : 0;
    i = (i + 1) % words.size();
  }
  benchmark::DoNotOptimize(valid);
  state.counters["validShare"] = static_cast<double>(valid) / static_cast<double>(state.iterations());
}

void BM_IsWordValidPlain(benchmark::State& state) {
  std::vector<std::string> words = sampleWords(512);
  for (std::size_t i = 0; i < words.size(); i += 2) words[i][3] = words[i][3] == 'q' ? 'x' : 'q';  // half missing
  runChecks(state, words);
}
BENCHMARK(BM_IsWordValidPlain);

// A wildcard scans the words of its own length: a hit stops early, a miss scans them all.
void BM_IsWordValidWildcardHit(benchmark::State& state) {
  std::vector<std::string> words = sampleWords(512);
  for (std::string& word : words) word[4] = '*';
  runChecks(state, words);
}
BENCHMARK(BM_IsWordValidWildcardHit);

void BM_IsWordValidWildcardMiss(benchmark::State& state) { runChecks(state, {"zzqxj*qz", "qqxz*jjx", "xjq*zzxq"}); }
BENCHMARK(BM_IsWordValidWildcardMiss);

}  // namespace

BENCHMARK_MAIN();
