// Sound without a device: group volumes in decibels, and the silent backend's book-keeping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "app/audio/MixerGroups.h"
#include "app/audio/SilentAudio.h"
#include "engine/time/ManualClock.h"
#include "tests/app/WaveFile.h"
#include "tests/support/TempFolder.h"

namespace gravetap::app {
namespace {

using tests::WriteWave;

// Checks mixer volumes and the silent backend through their public calls alone, so no sound card
// is needed. A backend made without a clock takes clips but reports no voice as playing. Given a
// ManualClock, it times each voice by the clip's length, and the test moves that clock by hand
// instead of waiting. The handles from PlayClip link the steps: each is asked again after time, a
// stop or a reuse of its voice.
TEST(MixerGroups, VolumesAreDecibelsClampedToTheMixersRange) {
    MixerGroups groups;
    EXPECT_EQ(groups.Volume("Music"), 0.0F) << "an unset group plays at unity";
    // NaN has to end at the floor of -80. An ordinary clamp would let it through, because every
    // ordered comparison with NaN is false.
    const std::vector<std::pair<float, float>> cases{
        {-6.0F, -6.0F}, {-200.0F, -80.0F}, {35.0F, 20.0F}, {std::numeric_limits<float>::quiet_NaN(), -80.0F}};
    for (const auto& [set, expected] : cases) {
        groups.SetVolume("Sound", set);
        EXPECT_EQ(groups.Volume("Sound"), expected) << set;
    }
    groups.SetVolume("Sound", -20.0F);
    // Decibels become gain as 10^(dB/20), so -20 gives 10^-1 = 0.1.
    EXPECT_NEAR(groups.LinearGain("Sound"), 0.1F, 1e-6F);
    groups.SetVolume("Sound", -80.0F);
    // The formula alone would give 10^-4 = 0.0001 here, so exact zero needs the floor handled as a
    // case of its own.
    EXPECT_EQ(groups.LinearGain("Sound"), 0.0F) << "-80 dB is silence, as the game's off switch means it";
    EXPECT_EQ(groups.LinearGain("Music"), 1.0F);
}

TEST(SilentAudio, KeepsTheBooksButNeverPlays) {
    tests::TempFolder folder;
    WriteWave(folder.Path() / "shot.wav");
    SilentAudio audio;
    EXPECT_TRUE(audio.LoadClip("shot", folder.Path() / "shot.wav"));
    EXPECT_FALSE(audio.LoadClip("roar", folder.Path() / "missing.wav"));
    EXPECT_TRUE(audio.HasClip("shot"));
    const VoiceHandle voice = audio.PlayClip("shot", "Sound");
    EXPECT_FALSE(audio.IsPlaying(voice));
    audio.Stop(voice);
    audio.SetGroupVolume("Music", -80.0F);
    EXPECT_EQ(audio.GroupVolume("Music"), -80.0F);
    EXPECT_EQ(audio.BackendName(), "silent");
}

TEST(SilentAudio, WithAClockAVoicePlaysForItsClipsLengthAndTheVoicesRunOut) {
    engine::ManualClock clock(engine::DateTime::FromCalendar(2024, 5, 1, 12));
    SilentAudio audio(clock);
    // 22050 samples at 44100 per second last 0.5 s: the voice still plays at 0.4 s and has ended
    // at 0.6 s.
    const std::vector<std::int16_t> halfSecond(22050, 0);
    ASSERT_TRUE(audio.LoadClipSamples("roar", halfSecond, 44100));
    // A rate of zero gives no usable length, so the clip is refused.
    EXPECT_FALSE(audio.LoadClipSamples("broken", halfSecond, 0));

    const VoiceHandle roar = audio.PlayClip("roar", "Sound");
    const VoiceHandle music = audio.PlayClip("roar", "Music", true);
    clock.Advance(engine::TimeSpan::FromSeconds(0.4));
    EXPECT_TRUE(audio.IsPlaying(roar));
    clock.Advance(engine::TimeSpan::FromSeconds(0.2));
    EXPECT_FALSE(audio.IsPlaying(roar)) << "past the clip's half second";
    EXPECT_TRUE(audio.IsPlaying(music)) << "a looping voice plays until stopped";
    audio.Stop(roar);  // stale: harmless
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));

    // Both earlier voices are over by now, so exactly VoiceCount plays fit.
    std::vector<VoiceHandle> voices;
    for (int voice = 0; voice < SilentAudio::VoiceCount; ++voice) {
        voices.push_back(audio.PlayClip("roar", "Sound"));
    }
    EXPECT_TRUE(std::all_of(voices.begin(), voices.end(), [&](VoiceHandle each) { return audio.IsPlaying(each); }));
    EXPECT_FALSE(audio.IsPlaying(audio.PlayClip("roar", "Sound"))) << "every voice busy: the sound is skipped";
    clock.Advance(engine::TimeSpan::FromSeconds(1.0));
    const VoiceHandle again = audio.PlayClip("roar", "Sound");
    EXPECT_TRUE(audio.IsPlaying(again)) << "ended voices are free again";
    // A handle must identify one play, not just a voice slot, or this one could report the new
    // sound as its own.
    EXPECT_FALSE(audio.IsPlaying(voices.front())) << "the old handle of a reused voice is stale";
}

}  // namespace
}  // namespace gravetap::app
