/*
 * Tests how a clip plays: passes, volume, fades, overlapping spawns, pausing and stopping, down to
 * the voices of the mixer. Time is simulated: run() turns the loop in 10 ms steps, which moves
 * both the clocked audio device and the tweener, so a test can stop just before and just after a
 * moment such as the start of a fade. Volumes are read from the runtime channel, and random draws
 * are scripted by the test. Most cases drive a clip directly; those about type volumes go through
 * a manager made without a context.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SoundFixture.h"
#include "core/sounds/SoundClipEvent.h"
#include "core/sounds/SoundDefines.h"
#include "core/sounds/SoundManager.h"

namespace zandle::core::sounds {
namespace {

using test::SoundFixture;

// Builds a record with a limit of 35 playbacks. The fade-out is in seconds, so 0.1 is 100 ms. The
// spawn value sets how early the next pass begins: 0.1 on a 1000 ms sound starts it 100 ms before
// the end.
SoundClipParamsPtr record(int type = 0, std::uint32_t loops = 1, double volume = 1, double volumeRand = 0,
                          double fadeOut = 0, double spawn = 0) {
  return std::make_shared<SoundClipParams>("snd", "snd.mp3", type, volume, volumeRand, 35, "StealOldest", 0, fadeOut,
                                           spawn, 0, loops);
}

class ClipTest : public SoundFixture {
 public:
  // Counts the passes (loop routine) and completions of a play.
  ISoundClipChannelPtr play(const std::shared_ptr<SoundClip>& clip, double volume = -1, double loops = -2,
                            double start = 0) {
    auto channel = clip->play(
        volume, loops, start, [this] { ++completions_; }, [this] { ++passes_; });
    // Attached after play has returned, so a COMPLETE sent from inside play is not counted here.
    auto listener = platform::makeListener([this](platform::Event&) { ++completeEvents_; });
    channel->addEventListener(SoundClipEvent::COMPLETE, listener);
    keep_.push_back(listener);
    return channel;
  }
  int passes_ = 0, completions_ = 0, completeEvents_ = 0;
  std::vector<platform::Listener> keep_;
};

// The record's loops and the caller's numLoops are separate inputs. A numLoops of -2 leaves the
// choice to the record, where 0 is endless and type 1 is endless even with loops of 1. A numLoops
// of -1 is endless whatever the record says, and 2 means two more after the first, so three
// passes.
struct LoopCase {
  const char* name;
  int type;
  std::uint32_t loops;
  double numLoops;
  int passes;  // -1: endless
};

class LoopTable : public ClipTest, public ::testing::WithParamInterface<LoopCase> {};

// Runs 1000 ms over a 100 ms sound. Three passes fit easily, and an endless channel would manage
// ten if restarts cost no time; asking for 8 leaves room for ends that are noticed a turn late.
TEST_P(LoopTable, PlaysThePassesItIsGivenEachFromTheStart) {
  const auto& c = GetParam();
  auto clip = this->clip(100, record(c.type, c.loops));
  auto channel = play(clip, -1, c.numLoops);
  double furthest = 0;
  for (int i = 0; i < 100; ++i) {
    run(10);
    furthest = std::max(furthest, channel->currentPosition());
  }
  EXPECT_LE(furthest, 100.0);  // every pass restarted at 0, none ran on inside the runtime
  if (c.passes < 0) {
    EXPECT_GE(passes_, 8);
    EXPECT_EQ(completions_, 0);
    EXPECT_EQ(clip->numChannels(), 1);
  } else {
    EXPECT_EQ(passes_, c.passes);
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(completeEvents_, 1);
    EXPECT_EQ(clip->numChannels(), 0);
    EXPECT_EQ(mixer().busyVoices(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Clip, LoopTable,
                         ::testing::Values(LoopCase{"effectOnce", 0, 1, -2, 1}, LoopCase{"effectThree", 0, 3, -2, 3},
                                           LoopCase{"effectLoopsZeroEndless", 0, 0, -2, -1},
                                           LoopCase{"musicDefaultEndless", 1, 1, -2, -1},
                                           LoopCase{"minusOneEndless", 0, 1, -1, -1},
                                           LoopCase{"twoMoreGiven", 0, 1, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bounds are base minus and plus spread, with the upper one capped at 1. The first draw picks
// a place between them; a high second draw gives the upper bound itself. For 0.5 and 0.2 the range
// is 0.3 to 0.7, so draws of 0.5 and 0.1 give 0.3 + 0.5 * 0.4 = 0.5. For 0.9 and 0.3 it is 0.6 to
// 1, whose middle is 0.8.
struct RandomCase {
  const char* name;
  double base, spread;
  std::vector<double> draws;
  double expected;
};

class RandomTable : public ClipTest, public ::testing::WithParamInterface<RandomCase> {};

TEST_P(RandomTable, RandomisesTheVolumeWithinItsBounds) {
  const auto& c = GetParam();
  random_->draws.assign(c.draws.begin(), c.draws.end());
  auto clip = this->clip(100, record(0, 1, c.base, c.spread));
  auto channel = play(clip);
  EXPECT_NEAR(channel->volume(), c.expected, 1e-12);
  EXPECT_NEAR(runtimeVolume(channel), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Clip, RandomTable,
                         ::testing::Values(RandomCase{"noSpread", 0.5, 0, {0.99, 0.99}, 0.5},
                                           RandomCase{"highSecondDrawGivesUpper", 0.5, 0.2, {0.5, 0.95}, 0.7},
                                           RandomCase{"fractionOtherwise", 0.5, 0.2, {0.5, 0.1}, 0.5},
                                           RandomCase{"lowerBound", 0.5, 0.2, {0, 0}, 0.3},
                                           RandomCase{"upperCappedAtOne", 0.9, 0.3, {0.5, 0.95}, 1.0},
                                           RandomCase{"cappedRange", 0.9, 0.3, {0.5, 0.5}, 0.8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipTest, VolumeZeroMeansTheConfiguredVolumeAndATypeVolumeOfZeroIsSilentButOnTime) {
  auto manager = SoundManager::create(nullptr, services_);
  auto params = record(0, 1, 0.6);
  manager->addSound(constant(0.5f, 100), params);
  auto loud = manager->playSound("snd", 0, 0);
  EXPECT_DOUBLE_EQ(runtimeVolume(loud), 0.6);
  loud->stop(true);
  // A type volume of 0 is a real factor, unlike the 0 passed to playSound above, which falls back
  // to the record's 0.6.
  manager->setSoundTypeVolume(0, 0);
  int ended = 0;
  auto quiet = manager->playSound("snd", 0, -1, -2, 0, [&] { ++ended; });
  EXPECT_DOUBLE_EQ(runtimeVolume(quiet), 0);
  device_->clearMixed();
  // After exactly 100 ms the end has not been reported yet; it arrives in one of the next turns. A
  // silent sound therefore keeps the timing of an audible one.
  run(100);
  EXPECT_EQ(ended, 0);
  run(20);
  EXPECT_EQ(ended, 1);
  for (float sample : device_->mixed()) ASSERT_EQ(sample, 0.0f);
}

TEST_F(ClipTest, ARandomStartLandsInTheSoundAndLaterPassesStartAtZero) {
  // One draw is enough, and it goes to the start: 0.5 of 1000 ms is 500. The first pass then has
  // 500 ms left, so after 550 ms the second stands near 50; had it begun at 500 again, it would be
  // near 550.
  random_->draws = {0.5};
  auto clip = this->clip(1000, record(0, 2));
  auto channel = play(clip, -1, -2, SoundDefines::RANDOM_POSITION);
  EXPECT_NEAR(channel->currentPosition(), 500, 0.05);
  run(550);
  EXPECT_EQ(passes_, 1);
  EXPECT_LT(channel->currentPosition(), 60);
}

TEST_F(ClipTest, PauseKeepsThePositionAndResumeStartsThereWithTheFadeRescheduled) {
  auto clip = this->clip(1000, record(0, 1, 0.8, 0, 0.1));
  auto channel = play(clip, -1, -2, 0);
  channel->mute(false);
  run(800);
  channel->pause();
  // A pause gives the runtime channel up and keeps the position in the clip channel, so code
  // holding a paused channel has to expect null here.
  EXPECT_EQ(channel->channel(), nullptr);
  EXPECT_NEAR(channel->currentPosition(), 800, 1);
  // Longer than the 200 ms that were left, so a pass still running in secret would have ended and
  // been counted.
  run(500);
  EXPECT_EQ(passes_, 0);
  clip->resume();
  ASSERT_TRUE(channel->channel());
  EXPECT_NEAR(channel->currentPosition(), 800, 1);
  EXPECT_DOUBLE_EQ(runtimeVolume(channel), 0.8);
  // Takes the position to 890 ms, just short of the fade at 900; the 50 ms after that lie inside
  // it. A fade timed from the first start instead of the resume would show up here.
  run(90);
  EXPECT_DOUBLE_EQ(runtimeVolume(channel), 0.8);  // the fade-out starts 100 ms before the end
  run(50);
  EXPECT_LT(runtimeVolume(channel), 0.8);
  run(100);
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(completeEvents_, 1);
}

TEST_F(ClipTest, ResumeSchedulesTheSpawnAgainFromTheKeptPosition) {
  auto clip = this->clip(1000, record(0, 2, 1, 0, 0, 0.1));
  play(clip);
  run(750);
  clip->pause();
  run(1000);
  EXPECT_EQ(clip->numChannels(), 1);  // nothing spawned while paused
  clip->resume();
  // Position 840 ms, before the spawn is due at 900. The 160 ms that follow reach 1000, where the
  // first channel is still listed beside the spawned one.
  run(90);
  EXPECT_EQ(clip->numChannels(), 1);
  run(160);  // 250 ms left at 750 ms: the spawn comes 100 ms before the end
  EXPECT_EQ(clip->numChannels(), 2);
}

TEST_F(ClipTest, ALastPassFadesOutOnlyWhenItIsLongerThanTheFade) {
  auto fading = this->clip(3000, record(0, 1, 1, 0, 1));
  auto channel = play(fading);
  // The 1 s fade of a 3000 ms sound begins at 2000 ms, so 1990 is still at full volume and 2490 is
  // about halfway through.
  run(1990);
  EXPECT_DOUBLE_EQ(runtimeVolume(channel), 1);
  run(500);
  EXPECT_LT(runtimeVolume(channel), 0.9);
  EXPECT_GT(runtimeVolume(channel), 0.0);
  run(600);
  // Ended by its fade or by the pass, whichever came first, the completion routine ran once.
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(completeEvents_, 1);
  EXPECT_EQ(fading->numChannels(), 0);

  // A fade of 3 s is as long as the sound, not shorter, so it is left out and the volume is still
  // 1 at 2500 ms.
  auto whole = this->clip(3000, record(0, 1, 1, 0, 3));
  auto second = whole->play();
  run(2500);
  EXPECT_DOUBLE_EQ(runtimeVolume(second), 1);
}

// At shutdown the display scene, which owns the tweener, goes before the sound module: a channel still
// fading, stopped or destroyed afterwards must not reach into the freed tweener.
TEST_F(ClipTest, AChannelOutlivingTheOwnerOfItsTweenerNeverTouchesIt) {
  struct Owner {
    display::Tweener tweener;
  };
  auto owner = std::make_shared<Owner>();
  services_->useTweenerOf(owner, owner->tweener);
  // Takes the place of the fixture's hook, so the owner's tweener is the one that moves. The owner
  // is captured by reference: a copied pointer would keep the tweener alive past the reset below.
  rt_.runtime().hooks().advanceAnimation = [&owner, this](double now) {
    if (owner) owner->tweener.advanceTime((now - lastMs_) / 1000.0);
    lastMs_ = now;
  };
  auto clip = this->clip(5000, record(0, 0, 1, 0, 1, 0.5));
  auto channel = play(clip, -1, -1);
  run(100);
  EXPECT_EQ(services_->activeTweener(), &owner->tweener);

  // Frees the tweener while the channel plays. From here the services have to fall back to the
  // tweener they own, and the stop below needs one for its fade. The remaining steps check nothing
  // themselves; a touch of the freed tweener would show as a crash or a memory checker's report.
  owner.reset();
  EXPECT_EQ(services_->activeTweener(), services_->ownedTweener.get());
  run(100);
  clip->stop();
  run(100);
  channel.reset();
  clip.reset();
}

TEST_F(ClipTest, StopFadesAnEndlessChannelButNotAOnePassOneOrAnImmediateStop) {
  auto clip = this->clip(5000, record(0, 0, 1, 0, 1));
  auto endless = play(clip, -1, -1);
  run(100);
  clip->stop();
  EXPECT_EQ(clip->numChannels(), 0);  // no longer listed while it fades
  EXPECT_FALSE(endless->finished());
  run(500);
  EXPECT_LT(runtimeVolume(endless), 0.9);
  EXPECT_GT(runtimeVolume(endless), 0);
  run(520);
  EXPECT_TRUE(endless->finished());
  // A stopped channel sends its COMPLETE event but does not run the caller's completion routine,
  // which is kept for sounds that reach their end.
  EXPECT_EQ(completions_, 0);
  EXPECT_EQ(completeEvents_, 1);

  auto immediate = play(clip, -1, -1);
  run(100);
  clip->stop(true);
  EXPECT_TRUE(immediate->finished());

  // A loops argument of 0 means a single pass, although the record's loops of 0 means endless.
  // Such a channel stops at once even though the record has a fade.
  auto once = clip->play(-1, 0);
  run(100);
  clip->stop();
  EXPECT_TRUE(once->finished());
  run(20);
  EXPECT_EQ(mixer().busyVoices(), 0);
}

TEST_F(ClipTest, AChannelInItsStopFadeNeverStartsANewPassAndAVolumeChangeKeepsTheFade) {
  auto manager = SoundManager::create(nullptr, services_);
  // The sound of 300 ms is shorter than its 1 s fade, so the pass has to end in the middle of the
  // stop fade.
  manager->addSound(constant(0.5f, 300), record(0, 0, 1, 0, 1));
  auto channel = manager->playSound("snd", 0, -1, -1);
  run(100);
  manager->stopAllSounds();
  run(50);
  const double fading = runtimeVolume(channel);
  manager->setSoundTypeVolume(0, 0.9);
  EXPECT_DOUBLE_EQ(runtimeVolume(channel), fading);  // the fade goes on
  run(200);
  // The pass ended during the fade: the channel finished instead of looping out of reach.
  EXPECT_TRUE(channel->finished());
  run(50);
  EXPECT_EQ(mixer().busyVoices(), 0);
  EXPECT_EQ(manager->getSound("snd")->numChannels(), 0);

  auto muted = manager->playSound("snd", 0, -1, -1);
  run(50);
  muted->stop();
  run(100);
  // Mutes by type, by clip and on the channel itself, at 150 ms into the pass. Silence must not
  // shorten it: at 250 ms it is still unfinished, at 350 ms it is done.
  manager->muteSoundType(0, true);
  manager->getSound("snd")->mute(true);
  muted->mute(true);
  EXPECT_DOUBLE_EQ(runtimeVolume(muted), 0);  // a mute silences it at once
  run(100);
  EXPECT_FALSE(muted->finished());
  run(100);
  EXPECT_TRUE(muted->finished());  // still on time: the pass of 300 ms ended first
}

// The opposite of the stop fade: here the fade belongs to the end of a pass, and a new type volume
// replaces it. The result is 0.8 * 0.5 = 0.4, and the second check shows that the fade does not
// pick up again.
TEST_F(ClipTest, ATypeVolumeChangeCutsARunningFade) {
  auto manager = SoundManager::create(nullptr, services_);
  manager->addSound(constant(0.5f, 3000), record(0, 1, 0.8, 0, 1));
  auto channel = manager->playSound("snd");
  run(2500);
  ASSERT_LT(runtimeVolume(channel), 0.7);
  manager->setSoundTypeVolume(0, 0.5);
  EXPECT_DOUBLE_EQ(runtimeVolume(channel), 0.4);
  run(100);
  EXPECT_DOUBLE_EQ(runtimeVolume(channel), 0.4);
}

// Each pass is a channel of its own, started 200 ms before the previous one ends, so at about 0,
// 800 and 1600 ms. The first is over at 1000, before the third begins, hence at most two at a
// time, and 3000 ms cover them all.
TEST_F(ClipTest, SpawnedPassesOverlapByTheSpawnIntensity) {
  auto clip = this->clip(1000, record(0, 3, 1, 0, 0, 0.2));
  play(clip);
  int most = 0;
  int started = 1;
  // Holding the channels keeps their addresses from being reused, which could make a new channel
  // look like one already seen.
  std::vector<ISoundClipChannelPtr> seen = {clip->channels().front()};
  for (int i = 0; i < 300; ++i) {
    run(10);
    most = std::max(most, clip->numChannels());
    for (const auto& channel : clip->channels()) {
      if (std::find(seen.begin(), seen.end(), channel) == seen.end()) {
        seen.push_back(channel);
        ++started;
      }
    }
  }
  EXPECT_EQ(started, 3);
  EXPECT_EQ(most, 2);
  EXPECT_EQ(clip->numChannels(), 0);
  EXPECT_EQ(completions_, 3);  // each overlapping channel ends with the caller's routine
}

class OneVoiceClipTest : public ClipTest {
 public:
  // Swaps the mixer for one with a single voice before any clip is made. The device is a member
  // with an initializer, so it exists by the time this body runs.
  OneVoiceClipTest() { services_->mixer = busy_->sharedMixer(); }
  std::unique_ptr<platform::audio::ClockedAudioDevice> busy_ =
      std::make_unique<platform::audio::ClockedAudioDevice>(rt_.runtime(), 1);
};

TEST_F(OneVoiceClipTest, NoFreeVoiceFinishesTheChannelWithOneCompleteAndAnEmptyList) {
  // Takes the only voice for longer than the test runs.
  busy_->mixer().play(constant(0.1f, 1000), 0, 1, 0);
  auto clip = this->clip(100, record());
  lines_.clear();
  int events = 0;
  auto counter = platform::makeListener([&](platform::Event&) { ++events; });
  clip->addEventListener(SoundClipEvent::COMPLETE, counter);
  // A play without a voice still returns a channel, one that is already finished, so callers get
  // no null in this case. The caller's routine is not run for it, and one line is written.
  auto channel = clip->play(-1, -2, 0, [this] { ++completions_; });
  EXPECT_TRUE(channel->finished());
  channel->addEventListener(SoundClipEvent::COMPLETE, counter);
  run(50);
  channel->stop();
  EXPECT_EQ(events, 0);  // it was sent once, inside play, and never again
  EXPECT_EQ(completions_, 0);
  EXPECT_EQ(clip->numChannels(), 0);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0], "sound Failed to create channel snd");
}

TEST_F(ClipTest, ASoundOfNoLengthPausesAndStartsAtZero) {
  // No frames means a length of 0, where a position worked out as a fraction of the length could
  // turn into NaN.
  auto empty = std::make_shared<const platform::audio::PcmSound>(std::vector<float>{}, 1, 44100);
  auto clip = SoundClip::create(empty, record(0, 0), nullptr, services_);
  auto channel = play(clip, -1, -1, SoundDefines::RANDOM_POSITION);
  EXPECT_EQ(channel->currentPosition(), 0);
  channel->pause();
  EXPECT_EQ(channel->currentPosition(), 0);
  EXPECT_FALSE(std::isnan(channel->currentPosition()));
}

}  // namespace
}  // namespace zandle::core::sounds
