// Sound without a device: group volumes in decibels, and the silent backend's book-keeping.
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "app/audio/MixerGroups.h"
#include "app/audio/SilentAudio.h"
#include "tests/app/WaveFile.h"
#include "tests/support/TempFolder.h"

namespace gravetap::app {
namespace {

using tests::WriteWave;

TEST(MixerGroups, VolumesAreDecibelsClampedToTheMixersRange) {
    MixerGroups groups;
    EXPECT_EQ(groups.Volume("Music"), 0.0F) << "an unset group plays at unity";
    const std::vector<std::pair<float, float>> cases{
        {-6.0F, -6.0F}, {-200.0F, -80.0F}, {35.0F, 20.0F}, {std::numeric_limits<float>::quiet_NaN(), -80.0F}};
    for (const auto& [set, expected] : cases) {
        groups.SetVolume("Sound", set);
        EXPECT_EQ(groups.Volume("Sound"), expected) << set;
    }
    groups.SetVolume("Sound", -20.0F);
    EXPECT_NEAR(groups.LinearGain("Sound"), 0.1F, 1e-6F);
    groups.SetVolume("Sound", -80.0F);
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

}  // namespace
}  // namespace gravetap::app
