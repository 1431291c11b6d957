// Sound output: group volumes in decibels, the silent backend's book-keeping, SDL_mixer on SDL's
// dummy driver (which plays in real time, so nothing here waits for a clip to end), and the
// fallback from a missing device to the dummy driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "app/audio/AudioOutput.h"
#include "app/audio/MixerGroups.h"
#include "app/audio/SdlMixerAudio.h"
#include "app/audio/SilentAudio.h"
#include "tests/support/TempFolder.h"

namespace gravetap::app {
namespace {

/// One second of a quiet square wave, 16-bit mono at 22050 Hz.
void WriteWave(const std::filesystem::path& file) {
    // As many samples as the rate means exactly one second: 22050 samples of two bytes make 44100
    // bytes of data.
    constexpr std::uint32_t rate = 22050;
    constexpr std::uint32_t samples = rate;
    std::ofstream out(file, std::ios::binary);
    // The helpers copy a value's bytes as memory holds them. WAVE fields are little-endian, so the
    // header comes out right only on a little-endian host.
    const auto u32 = [&](std::uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
    const auto u16 = [&](std::uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); };
    out.write("RIFF", 4);
    // This size counts what follows the field: 36 more header bytes plus the data, here 36 + 44100
    // = 44136.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second, which must agree with the two fields after it: 22050 frames of 2 bytes, 16
    // bits each.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t sample = 0; sample < samples; ++sample) {
        // The sign flips every 50 samples, a tone of about 220 Hz. Read as a signed 16-bit number,
        // 63535 is -2001, so the wave swings almost evenly around zero.
        u16(static_cast<std::uint16_t>((sample / 50) % 2 == 0 ? 2000 : 63535));
    }
}

/// SDL's audio on the dummy driver for the test's length, and the hint put back afterwards.
class DummyAudioDriver {
public:
    DummyAudioDriver() {
        // The hint has to be in place before audio is opened, and override priority lets it win
        // over an SDL_AUDIODRIVER variable in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_Init(0);
    }
    // A copy's destructor would shut SDL down while the first guard still needs it.
    DummyAudioDriver(const DummyAudioDriver&) = delete;
    DummyAudioDriver& operator=(const DummyAudioDriver&) = delete;
    ~DummyAudioDriver() {
        SDL_Quit();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
};

TEST(MixerGroups, VolumesAreDecibelsClampedToTheMixersRange) {
    MixerGroups groups;
    EXPECT_EQ(groups.Volume("Music"), 0.0F) << "an unset group plays at unity";
    // The range runs from -80 to 20 dB. NaN has to land on silence, although it compares false
    // with both limits.
    const std::vector<std::pair<float, float>> cases{
        {-6.0F, -6.0F}, {-200.0F, -80.0F}, {35.0F, 20.0F}, {std::numeric_limits<float>::quiet_NaN(), -80.0F}};
    for (const auto& [set, expected] : cases) {
        groups.SetVolume("Sound", set);
        EXPECT_EQ(groups.Volume("Sound"), expected) << set;
    }
    groups.SetVolume("Sound", -20.0F);
    // Gain is 10^(dB/20), so -20 dB gives 0.1. The same formula would give 0.0001 at -80 dB, yet
    // the bottom of the range must be exactly zero.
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

TEST(SdlMixerAudio, PlaysAndStopsVoicesOnTheDummyDriver) {
    // Declared first, so destroyed last: the audio object below is gone before SDL_Quit runs.
    const DummyAudioDriver driver;
    tests::TempFolder folder;
    WriteWave(folder.Path() / "roar.wav");
    std::string error;
    const auto audio = SdlMixerAudio::Open(error);
    ASSERT_NE(audio, nullptr) << error;
    EXPECT_EQ(audio->BackendName(), "sdl_mixer (dummy)");
    ASSERT_TRUE(audio->LoadClip("roar", folder.Path() / "roar.wav"));
    EXPECT_FALSE(audio->LoadClip("shot", folder.Path() / "missing.wav"));

    const VoiceHandle first = audio->PlayClip("roar", "Sound", true);
    EXPECT_TRUE(audio->IsPlaying(first));
    audio->SetGroupVolume("Sound", -80.0F);
    EXPECT_TRUE(audio->IsPlaying(first)) << "muted is not stopped";
    audio->Stop(first);
    EXPECT_FALSE(audio->IsPlaying(first));

    const VoiceHandle second = audio->PlayClip("roar", "Sound");
    EXPECT_TRUE(audio->IsPlaying(second));
    audio->Stop(first);  // stale: must not stop the voice that took its channel
    EXPECT_TRUE(audio->IsPlaying(second));

    // An unknown clip yields the default handle, which must never count as a playing voice.
    EXPECT_EQ(audio->PlayClip("unknown", "Sound"), VoiceHandle{});
    EXPECT_FALSE(audio->IsPlaying(VoiceHandle{}));
}

TEST(AudioOutput, FallsBackToTheDummyDriverWhenTheDeviceIsMissing) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    SDL_Init(0);
    {
        // The inner scope destroys the output before SDL is shut down beneath it.
        const std::unique_ptr<IAudio> audio = OpenAudioOutput();
        EXPECT_EQ(audio->BackendName(), "sdl_mixer (dummy)");
    }
    SDL_Quit();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace
}  // namespace gravetap::app
