/*
 * Tests the sound manager as a whole: reading the sound list, loading packs and single sounds,
 * picking from groups, limiting playbacks, and muting or scaling types. A test passes XML to
 * initialize and then either writes files and turns the loop until they load, or registers
 * in-memory sounds that take up the list's records. Results are read from clips and channels, from
 * the recorded events and from the written lines. The last test uses the list and sounds that ship
 * with the program and walks through a full mute and unmute.
 */
#include <gtest/gtest.h>

#include <set>

#include "ManagerFixture.h"
#include "core/sounds/SoundDefines.h"

namespace zandle::core::sounds {
namespace {

using test::ManagerFixture;
using test::wavBytes;

class ManagerTest : public ManagerFixture {
 public:
  // Registers an in-memory sound of `ms` under `name` (with the list's record if it has one).
  void add(const std::string& name, double ms = 1000) { manager_->addSoundWithoutParams(constant(0.2f, ms), name); }
  // Which of `names` the group's next pick is (members share their group's record, name included).
  std::string pick(const std::string& group, const std::vector<std::string>& names) {
    const auto clip = manager_->getSound(group);
    for (const auto& name : names) {
      if (manager_->getSound(name) == clip) return name;
    }
    return "?";
  }
};

struct AttributeCase {
  const char* name;
  const char* element;
  const char* id;
  double volume;
  int maxPlaybacks;
  std::string behavior;
  std::uint32_t loops;
};

// None of these entries asks for pack one, so no file is needed: initialize keeps the records, and
// the sound added afterwards under the same id takes its record up.
class AttributeTable : public ManagerTest, public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(AttributeTable, ReadsTheSoundListsAttributes) {
  const auto& c = GetParam();
  initialize(std::string("<sounds>") + c.element + "</sounds>");
  add(c.id);
  const auto clip = manager_->getSound(c.id);
  ASSERT_TRUE(clip);
  const auto params = clip->params();
  EXPECT_NEAR(params->volume(), c.volume, 1e-12);
  EXPECT_EQ(params->maxPlaybacks(), c.maxPlaybacks);
  EXPECT_EQ(params->maxPlaybacksBehavior(), c.behavior);
  EXPECT_EQ(params->loops(), c.loops);
  EXPECT_EQ(params->name().value_or("?"), c.id);
}

// Volumes above 1 count as percentages: 70 gives 0.7, 1.5 gives 0.015, and 150 gives 1.5, which is
// clamped to 1. Text that is no number reads as 0, whereas an absent volume is 1. A playback limit
// of 4.7 loses its fraction. Without an id, the name comes from the path, with folders and
// extension removed and %20 turned into a space.
INSTANTIATE_TEST_SUITE_P(
    Manager, AttributeTable,
    ::testing::Values(
        AttributeCase{"percent", R"(<sound id="a" path="s/a.mp3" volume="70"/>)", "a", 0.7, 35, "StealOldest", 1},
        AttributeCase{"one", R"(<sound id="a" path="s/a.mp3" volume="1"/>)", "a", 1, 35, "StealOldest", 1},
        AttributeCase{"aboveOneIsAPercentage", R"(<sound id="a" path="s/a.mp3" volume="1.5"/>)", "a", 0.015, 35,
                      "StealOldest", 1},
        AttributeCase{"clampedHigh", R"(<sound id="a" path="s/a.mp3" volume="150"/>)", "a", 1, 35, "StealOldest", 1},
        AttributeCase{"clampedLow", R"(<sound id="a" path="s/a.mp3" volume="-0.5"/>)", "a", 0, 35, "StealOldest", 1},
        AttributeCase{"absentAttributes", R"(<sound id="a" path="s/a.mp3"/>)", "a", 1, 35, "StealOldest", 1},
        AttributeCase{"others",
                      R"(<sound id="a" path="s/a.mp3" maxPlaybacks="4.7" maxPlaybacksBehavior="None" loops="3"/>)", "a",
                      1, 4, "None", 3},
        AttributeCase{"notANumber", R"(<sound id="a" path="s/a.mp3" maxPlaybacks="many" volume="loud"/>)", "a", 0, 0,
                      "StealOldest", 1},
        AttributeCase{"idFromThePath", R"(<sound path="assets/sounds/Button%20Click-2.mp3"/>)", "Button Click-2", 1, 35,
                      "StealOldest", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManagerTest, AnEntryWithoutPathIsSkippedWithItsLine) {
  initialize(R"(<sounds><sound id="x" volume="0.5"/></sounds>)");
  EXPECT_TRUE(hasLine(R"(Sound data <sound id="x" volume="0.5"/> does not contains path!)"));
  add("x");
  EXPECT_DOUBLE_EQ(manager_->getSound("x")->volume(), 1);  // no record was kept
}

TEST_F(ManagerTest, AnEmptyPackOneReportsInsideInitialize) {
  initialize(R"(<sounds><sound id="a" path="s/a.wav" preload="2"/></sounds>)");
  // No loop turn is run: with nothing to load for pack one, both events are sent before initialize
  // returns, progress first. Listeners therefore have to be attached before the call.
  EXPECT_EQ(events_, (std::vector<std::string>{SoundManagerEvent::LOADING_PROGRESS, SoundManagerEvent::INITIALIZED}));
}

// A missing preload attribute and preload="0" are different: the first puts a sound into pack 0,
// the second leaves it to loadOtherSounds. Pack 1 is loaded by initialize itself.
TEST_F(ManagerTest, PacksAndOtherSoundsLoadWhereThePreloadAttributeSends) {
  for (const char* name : {"s/one.wav", "s/zero.wav", "s/three.wav", "s/other.wav"})
    write(name, wavBytes(1, 44100, 441));
  initialize(R"(<sounds>
      <sound id="one" path="s/one.wav" preload="1"/>
      <sound id="zero" path="s/zero.wav"/>
      <sound id="three" path="s/three.wav" preload="3"/>
      <sound id="other" path="s/other.wav" preload="0"/>
    </sounds>)");
  // With files to read, nothing is reported until the loop turns.
  EXPECT_TRUE(events_.empty());
  run(30);
  EXPECT_EQ(count(SoundManagerEvent::INITIALIZED), 1);
  EXPECT_EQ(manager_->getNumSounds(), 1);
  EXPECT_TRUE(manager_->getSound("one"));
  manager_->loadSoundsPack(3);
  run(30);
  EXPECT_TRUE(manager_->getSound("three"));
  EXPECT_FALSE(manager_->getSound("zero"));
  manager_->loadSoundsPack(0);
  run(30);
  EXPECT_TRUE(manager_->getSound("zero"));
  EXPECT_FALSE(manager_->getSound("other"));
  manager_->loadSoundsPack(3);  // loaded already: reports at once
  manager_->loadSoundsPack(9);  // never configured
  // One event for each call: pack 3, pack 0, pack 3 again and the unknown pack 9. Pack 1 adds
  // none, as it is reported by INITIALIZED instead.
  EXPECT_EQ(count(SoundManagerEvent::SOUNDS_PACK_LOADED), 4);
  manager_->loadOtherSounds();
  run(30);
  EXPECT_TRUE(manager_->getSound("other"));
  EXPECT_EQ(count(SoundManagerEvent::OTHER_SOUND_LOADED), 1);
  EXPECT_EQ(manager_->getNumSounds(), 4);
}

TEST_F(ManagerTest, LoadingBeforeInitializeThrows) {
  // The inner handler checks the text and throws again, so that the outer check still sees the
  // exception and its type.
  EXPECT_THROW(
      {
        try {
          manager_->loadSoundsPack(2);
        } catch (const std::logic_error& e) {
          EXPECT_STREQ(e.what(), "SoundManager isn't initialized. Please call initialize method.");
          throw;
        }
      },
      std::logic_error);
  EXPECT_THROW(manager_->loadOtherSounds(), std::logic_error);
}

TEST_F(ManagerTest, TwoIdsOnOnePathShareOneLoadAndOneDecodedSound) {
  write("s/shared.wav", wavBytes(2, 44100, 4410));
  initialize(R"(<sounds>
      <sound id="a" path="s/shared.wav" preload="1" volume="0.5"/>
      <sound id="b" path="s/shared.wav" preload="1" volume="0.25"/>
    </sounds>)");
  run(30);
  const auto a = std::static_pointer_cast<SoundClip>(manager_->getSound("a"));
  const auto b = std::static_pointer_cast<SoundClip>(manager_->getSound("b"));
  ASSERT_TRUE(a && b);
  // Two clips with records of their own, over one decoded sound compared by pointer. The volumes
  // stay separate, and 4410 frames at 44100 per second make 100 ms.
  EXPECT_NE(a, b);
  EXPECT_EQ(a->sound(), b->sound());
  EXPECT_DOUBLE_EQ(a->volume(), 0.5);
  EXPECT_DOUBLE_EQ(b->volume(), 0.25);
  EXPECT_DOUBLE_EQ(b->length(), 100);
  EXPECT_EQ(count(SoundManagerEvent::INITIALIZED), 1);
}

TEST_F(ManagerTest, APackWithOneMissingFileRegistersEveryFileThatLoaded) {
  write("s/a.wav", wavBytes(1, 44100, 441));
  write("s/c.wav", wavBytes(1, 44100, 441));
  initialize(R"(<sounds>
      <sound id="a" path="s/a.wav" preload="1"/>
      <sound id="b" path="s/missing.wav" preload="1"/>
      <sound id="c" path="s/c.wav" preload="1"/>
    </sounds>)");
  run(50);
  // A missing file does not hold the pack back: it still reports once and its neighbours register,
  // so INITIALIZED is no promise that every sound of the pack exists.
  EXPECT_EQ(count(SoundManagerEvent::INITIALIZED), 1);
  EXPECT_TRUE(manager_->getSound("a"));
  EXPECT_TRUE(manager_->getSound("c"));
  EXPECT_FALSE(manager_->getSound("b"));
  EXPECT_NE(std::find(faults_.begin(), faults_.end(), "Sound pack loading error:1"), faults_.end());
  EXPECT_TRUE(hasLine("Sound Cannot load file s/missing.wav."));
}

TEST_F(ManagerTest, AWavOf176400BytesOf16BitStereoIs1000MsLongAndItsBytesAreReleased) {
  // 44100 frames of two channels with two bytes each are 176400 bytes, one second at this rate.
  write("s/second.wav", wavBytes(2, 44100, 44100));
  initialize(R"(<sounds><sound id="w" path="s/second.wav" preload="1"/></sounds>)");
  run(30);
  const auto clip = std::static_pointer_cast<SoundClip>(manager_->getSound("w"));
  ASSERT_TRUE(clip);
  EXPECT_DOUBLE_EQ(clip->length(), 1000);
  EXPECT_EQ(clip->sound()->frames(), 44100);
  EXPECT_EQ(clip->sound()->channels(), 2);
  // Once decoded, the file's bytes are dropped from the file manager, so the samples are not held
  // in memory twice.
  EXPECT_EQ(context_->files->getFile("s/second.wav"), nullptr);
}

TEST_F(ManagerTest, ShuffleGivesEachMemberOncePerCycleAndSequenceSortsByNumber) {
  // The part of a name before the # is the group's id, and a params element with that id sets the
  // behaviour for its members.
  initialize(R"(<sounds><params id="s" playBehavior="shuffle"/><params id="q" playBehavior="sequence"/></sounds>)");
  for (const char* name : {"s#a", "s#b", "s#c", "q#10", "q#2", "q#1"}) add(name);
  random_->draws = {0.9, 0.1, 0.5, 0.3, 0.7, 0.2, 0.6, 0.4, 0.8};
  for (int cycle = 0; cycle < 3; ++cycle) {
    std::set<std::string> picked;
    // A set drops repeats, so the comparison below fails if a member comes twice within a cycle.
    // The order inside a cycle is left open.
    for (int i = 0; i < 3; ++i) picked.insert(pick("s", {"s#a", "s#b", "s#c"}));
    EXPECT_EQ(picked, (std::set<std::string>{"s#a", "s#b", "s#c"})) << cycle;
  }
  std::vector<std::string> order;
  for (int i = 0; i < 4; ++i) order.push_back(pick("q", {"q#1", "q#2", "q#10"}));
  // Sorted as numbers: text order would give 1, 10, 2 and registration order 10, 2, 1. The fourth
  // pick wraps round to the first.
  EXPECT_EQ(order, (std::vector<std::string>{"q#1", "q#2", "q#10", "q#1"}));
}

TEST_F(ManagerTest, GroupsWithoutParamsPickAtRandomAndWithParamsInOrder) {
  initialize(R"(<sounds><params id="g" volume="0.3"/></sounds>)");
  for (const char* name : {"g#7", "g#1", "g#3", "r#a", "r#b"}) add(name);
  std::vector<std::string> order;
  for (int i = 0; i < 4; ++i) order.push_back(pick("g", {"g#7", "g#1", "g#3"}));
  // A params element without a playBehavior picks in the order of registration, not by number, so
  // 7 comes before 1.
  EXPECT_EQ(order, (std::vector<std::string>{"g#7", "g#1", "g#3", "g#7"}));
  // group#7 plays with the group's record; without a params element it keeps its own.
  EXPECT_DOUBLE_EQ(manager_->getSound("g#7")->volume(), 0.3);
  EXPECT_DOUBLE_EQ(manager_->getSound("r#a")->volume(), 1);
  // Random picks draw afresh each time: the same member may come twice.
  random_->draws = {0.9, 0.9, 0.1, 0.9};
  // Each pick uses one draw. With two members, 0.9 and 0.9 choose the same one, then 0.1 and 0.9
  // choose different ones. The order in which the arguments are evaluated does not matter to
  // either check.
  EXPECT_EQ(pick("r", {"r#a", "r#b"}), pick("r", {"r#a", "r#b"}));
  EXPECT_NE(pick("r", {"r#a", "r#b"}), pick("r", {"r#a", "r#b"}));
}

TEST_F(ManagerTest, AGroupIdShadowsASoundIdAndARemovedMemberLeavesItsGroup) {
  initialize(R"(<sounds><params id="hit" playBehavior="none"/></sounds>)");
  add("hit");
  // Fetched before the group has members; from the first hit#... sound on, the same id reaches the
  // group instead.
  const auto plain = manager_->getSound("hit");
  add("hit#1");
  add("hit#2");
  const std::vector<std::string> all = {"hit#1", "hit#2"};
  EXPECT_EQ(pick("hit", all), "hit#1");
  auto channel = manager_->playSound("hit");
  ASSERT_TRUE(channel);
  // Looked up by full name, which leaves the picker where it is.
  EXPECT_EQ(manager_->getSound("hit#2")->numChannels(), 1);  // the picker had moved on to #2
  manager_->removeSound("hit#1");
  // Three picks, to show that the picker neither returns the removed member nor runs past the end
  // of the shortened list.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pick("hit", all), "hit#2");
  manager_->removeSound("hit#2");
  EXPECT_EQ(manager_->getSound("hit"), plain);  // no members: the sound of that id again
  EXPECT_EQ(manager_->getNumSounds(), 1);
}

TEST_F(ManagerTest, LimitsStealByPositionOrRefuse) {
  initialize(R"(<sounds>
      <sound id="old" path="x.wav" maxPlaybacks="2"/>
      <sound id="new" path="x.wav" maxPlaybacks="2" maxPlaybacksBehavior="StealNewest"/>
      <sound id="one" path="x.wav" maxPlaybacks="0"/>
      <sound id="none" path="x.wav" maxPlaybacks="1" maxPlaybacksBehavior="None"/>
      <params id="grp" maxPlaybacks="2"/>
      <sound id="grp#a" path="x.wav" maxPlaybacks="1" maxPlaybacksBehavior="None"/>
    </sounds>)");
  for (const char* name : {"old", "new", "one", "none", "grp#a", "grp#b"}) add(name);

  // The channel furthest into the sound goes, which need not be the first started.
  auto first = manager_->playSound("old");
  run(100);
  auto second = manager_->playSound("old", 0, -1, -2, 600);
  auto third = manager_->playSound("old");
  EXPECT_TRUE(third);
  // The first channel is older but stands at 100 ms, while the second was started at 600 and so
  // counts as the oldest.
  EXPECT_TRUE(second->finished());
  EXPECT_FALSE(first->finished());

  auto n1 = manager_->playSound("new", 0, -1, -2, 300);
  auto n2 = manager_->playSound("new", 0, -1, -2, 200);
  manager_->playSound("new", 0, -1, -2, 500);
  // StealNewest takes the channel least far into its sound: 200 against 300 ms.
  EXPECT_TRUE(n2->finished());
  EXPECT_FALSE(n1->finished());

  auto o1 = manager_->playSound("one");
  // A limit of 0 does not forbid playing: the new channel starts and replaces the earlier one, as
  // a limit of 1 would.
  auto o2 = manager_->playSound("one");
  EXPECT_TRUE(o1->finished());
  EXPECT_EQ(manager_->getSound("one")->numChannels(), 1);

  EXPECT_TRUE(manager_->playSound("none"));
  // With the behaviour None a full sound refuses the play and returns null, so callers have to
  // check the result.
  EXPECT_EQ(manager_->playSound("none"), nullptr);

  // Group-wide: two channels across the members; a member asked by its full name keeps its own limit.
  EXPECT_TRUE(manager_->playSound("grp#a"));
  EXPECT_EQ(manager_->playSound("grp#a"), nullptr);
  EXPECT_TRUE(manager_->playSound("grp#b"));
  // Both members already play, which fills the group's limit of 2. The group's own record steals,
  // so one channel goes and another starts, although grp#a alone would refuse.
  EXPECT_TRUE(manager_->playSound("grp"));
  const int total = manager_->getSound("grp#a")->numChannels() + manager_->getSound("grp#b")->numChannels();
  EXPECT_EQ(total, 2);
}

TEST_F(ManagerTest, TypeEventsComeAsTheTypesAreSet) {
  initialize("<sounds/>");
  // An empty list reports its loading inside initialize; those events are dropped before counting.
  events_.clear();
  manager_->muteSoundType(1, true);
  manager_->muteSoundType(1, true);
  // Muting reports every call, even one that changes nothing, while the volume below reports just
  // the call that changes it.
  EXPECT_EQ(count("sce.mutechanged"), 2);
  manager_->setSoundTypeVolume(1, 0.5);
  manager_->setSoundTypeVolume(1, 0.5);
  EXPECT_EQ(count("sce.volchanged"), 1);
  manager_->setSoundTypeVolume(-1, 1);
  // Type -1 stands for all types and sends one event for each of the three, taking the count from
  // 1 to 4.
  EXPECT_EQ(count("sce.volchanged"), 4);
  events_.clear();
  manager_->muteSoundType(-1, true);
  EXPECT_EQ(count("sce.mutechanged"), 3);
  EXPECT_TRUE(manager_->isSoundTypeMuted(-1));
  manager_->toggleSoundType(-1);  // all were muted: unmute all
  EXPECT_FALSE(manager_->isSoundTypeMuted(0));
  EXPECT_FALSE(manager_->isSoundTypeMuted(-1));
  // With one type muted, -1 does not count as muted, so the toggle below mutes the rest instead of
  // unmuting this one.
  manager_->muteSoundType(2, true);
  manager_->toggleSoundType(-1);  // some were not: mute all
  EXPECT_TRUE(manager_->isSoundTypeMuted(-1));
}

TEST_F(ManagerTest, ALazyPlayKeepsItsArgumentsAndAFailedLoadCanBeAskedAgain) {
  write("s/lazy.wav", wavBytes(1, 44100, 44100));
  initialize(R"(<sounds>
      <sound id="lazy" path="s/lazy.wav" preload="0"/>
      <sound id="gone" path="s/gone.wav" preload="0"/>
    </sounds>)");
  int completed = 0;
  // The first play of a sound that is not loaded returns null and starts its load. The pan 0.5,
  // volume 0.3 and endless loops are kept and used once the file is there, so the caller never
  // gets this channel from the call.
  EXPECT_EQ(manager_->playSound("lazy", 0.5, 0.3, -1, 0, [&] { ++completed; }), nullptr);
  EXPECT_TRUE(hasLine("Sound Cannot play sound lazy. Sound not found."));
  lines_.clear();
  EXPECT_EQ(manager_->playSound("lazy"), nullptr);  // pending: nothing, and nothing written
  EXPECT_TRUE(lines_.empty());
  run(30);
  const auto clip = manager_->getSound("lazy");
  ASSERT_TRUE(clip);
  // Two plays were asked for but one channel starts, and it has the arguments of the first; the
  // play made while the load was pending is dropped.
  ASSERT_EQ(clip->numChannels(), 1);
  const auto channel = clip->channels().front();
  EXPECT_DOUBLE_EQ(runtimeVolume(channel), 0.3);
  EXPECT_DOUBLE_EQ(channel->channel()->pan(), 0.5);
  EXPECT_EQ(channel->numLoops(), -1);

  EXPECT_EQ(manager_->playSound("gone"), nullptr);
  run(30);
  EXPECT_TRUE(hasLine("Sound Cannot load file s/gone.wav."));
  lines_.clear();
  // The file appears after the failed load. The second request has to start a new load, which it
  // does because the failure cleared the pending mark.
  write("s/gone.wav", wavBytes(1, 44100, 44100));
  EXPECT_EQ(manager_->playSound("gone"), nullptr);
  EXPECT_TRUE(hasLine("Sound Cannot play sound gone. Sound not found."));  // not pending for good
  run(30);
  EXPECT_TRUE(manager_->getSound("gone"));
  EXPECT_EQ(manager_->getSound("gone")->numChannels(), 1);
}

class ShippedList : public ManagerFixture {
 public:
  // Points the assets root away from the temporary folder that the base class has just set up. The
  // list comes from a file, so the test hands document_ to the manager directly instead of using
  // the fixture's initialize, which would parse over it.
  ShippedList() {
    rt_.runtime().setAssetsRoot(ZANDLE_TEST_ASSETS_DIR);
    const std::string path = std::string(ZANDLE_SOURCE_DIR) + "/assets/config/sounds.xml";
    EXPECT_TRUE(document_.load_file(path.c_str()));
  }
};

TEST_F(ShippedList, TwelveSoundsRegisterInPackOneAndTheMutePairsBehave) {
  manager_->initialize(document_);
  // Waits for at most 400 ms of simulated time and stops as soon as pack one has reported.
  for (int i = 0; i < 40 && count(SoundManagerEvent::INITIALIZED) == 0; ++i) run(10);
  EXPECT_EQ(count(SoundManagerEvent::INITIALIZED), 1);
  EXPECT_EQ(manager_->getNumSounds(), 12);
  // All twelve are of type 0, the music included, so type 0 governs everything below. The music
  // loops because the call passes -1, not because of its type.
  EXPECT_EQ(manager_->getNumSounds(0), 12);
  EXPECT_TRUE(faults_.empty());

  auto music = manager_->playSound("backgroundMusic", 0, 0.5, -1);
  ASSERT_TRUE(music);
  EXPECT_DOUBLE_EQ(runtimeVolume(music), 0.5);
  device_->clearMixed();
  run(1000);
  EXPECT_GT(device_->peakMixed(), 0.01f);
  // Mute: every channel pauses at its place; the type's factor 0 keeps new plays silent.
  manager_->pauseAllSounds();
  // Pausing alone would not silence sounds started later; the factor of 0 does that. Both steps
  // are needed for a full mute.
  manager_->setSoundTypeVolume(0, 0);
  const double kept = music->currentPosition();
  auto click = manager_->playSound("buttonClick");
  ASSERT_TRUE(click);
  device_->clearMixed();
  run(500);
  for (float sample : device_->mixed()) ASSERT_EQ(sample, 0.0f);
  EXPECT_TRUE(click->finished());  // it ran silently and ended on its own
  EXPECT_DOUBLE_EQ(music->currentPosition(), kept);
  // Unmute: from where it stopped, audible again.
  manager_->resumeAllSounds();
  EXPECT_NEAR(music->currentPosition(), kept, 1);
  // Resuming brings back the place but not the loudness, as the type's factor is still 0. Setting
  // it to 1 below restores 0.5 * 1, so the volume given at play time has survived the mute.
  EXPECT_DOUBLE_EQ(runtimeVolume(music), 0);
  manager_->setSoundTypeVolume(0, 1);
  EXPECT_DOUBLE_EQ(runtimeVolume(music), 0.5);
  device_->clearMixed();
  run(200);
  float peak = 0;
  for (float sample : device_->mixed()) peak = std::max(peak, std::abs(sample));
  EXPECT_GT(peak, 0.01f);
}

}  // namespace
}  // namespace zandle::core::sounds
