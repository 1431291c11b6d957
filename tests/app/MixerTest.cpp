// Sound through SDL_mixer on SDL's dummy driver (which plays in real time, so nothing here waits for
// a clip to end), and the fallback from a missing device to the dummy driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "app/mixer/AudioOutput.h"
#include "app/mixer/SdlMixerAudio.h"
#include "tests/app/WaveFile.h"
#include "tests/support/TempFolder.h"

namespace gravetap::app {
namespace {

using tests::WriteWave;

/// SDL's audio on the dummy driver for the test's length, and the hint put back afterwards.
class DummyAudioDriver {
public:
    DummyAudioDriver() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_Init(0);
    }
    DummyAudioDriver(const DummyAudioDriver&) = delete;
    DummyAudioDriver& operator=(const DummyAudioDriver&) = delete;
    ~DummyAudioDriver() {
        SDL_Quit();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
};

TEST(SdlMixerAudio, PlaysAndStopsVoicesOnTheDummyDriver) {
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

    EXPECT_EQ(audio->PlayClip("unknown", "Sound"), VoiceHandle{});
    EXPECT_FALSE(audio->IsPlaying(VoiceHandle{}));
}

TEST(SdlMixerAudio, TakesSynthesizedSamplesAsAClip) {
    const DummyAudioDriver driver;
    std::string error;
    const auto audio = SdlMixerAudio::Open(error);
    ASSERT_NE(audio, nullptr) << error;
    std::vector<std::int16_t> samples(44100);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] = static_cast<std::int16_t>((index / 50) % 2 == 0 ? 3000 : -3000);
    }
    EXPECT_FALSE(audio->HasClip("hum"));
    ASSERT_TRUE(audio->LoadClipSamples("hum", samples, 44100));
    EXPECT_TRUE(audio->HasClip("hum"));
    EXPECT_TRUE(audio->IsPlaying(audio->PlayClip("hum", "Sound")));
    ASSERT_TRUE(audio->LoadClipSamples("hum", samples, 22050)) << "replacing a playing clip";
}

TEST(AudioOutput, FallsBackToTheDummyDriverWhenTheDeviceIsMissing) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    SDL_Init(0);
    {
        const std::unique_ptr<IAudio> audio = OpenAudioOutput();
        EXPECT_EQ(audio->BackendName(), "sdl_mixer (dummy)");
    }
    SDL_Quit();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace
}  // namespace gravetap::app
