// A sound controller on its own scene object, playing through the silent output on a manual clock
// (each clip lasts one second), with settings a test can change before it is built.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/audio/SilentAudio.h"
#include "engine/config/ConfigReader.h"
#include "engine/files/PersistentStorage.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/ManualClock.h"
#include "game/root/GameRuntime.h"
#include "game/services/SoundConfig.h"
#include "game/services/SoundController.h"
#include "tests/support/TempFolder.h"

namespace gravetap::tests {

// Gives each test a sound controller that runs without a real device or real time. The constructor
// loads silent clips into the audio, a test may alter a copy of DefaultConfig, and Build turns
// that into a checked SoundConfig, a new runtime and a started controller. Build may be called
// again in one test: config, runtime and controller are replaced, while the save folder, clock,
// audio and random numbers stay. GoogleTest makes a new fixture for each test, so nothing passes
// from one test to the next.
class SoundRig : public ::testing::Test {
protected:
    static constexpr int ClipSamples = 44100;

    SoundRig() {
        // Build checks clip names against the audio, so a name used in DefaultConfig must also be
        // listed here or Build throws.
        for (const char* clip : {"music", "boss", "click", "show", "night", "sting", "shot0", "shot1", "shot2",
                                 "boom", "shell", "roar", "moan"}) {
            // The samples are zeros, and 44100 of them at 44100 per second last one second.
            audio.LoadClipSamples(clip, std::vector<std::int16_t>(ClipSamples), ClipSamples);
        }
    }

    static nlohmann::json DefaultConfig() {
        // Tests rely on these numbers: a cap of 6 leaves five places beside the music, and
        // cooldowns of 0 let the zombie sources roar on the first call.
        return nlohmann::json::parse(R"({
            "settings": {"maxInvoke": 6, "zombieCountToRoar": 10, "zombieSourceCooldownMin": 0,
                         "zombieSourceCooldownMax": 0, "zombieSourceCount": 6,
                         "mixerGroups": [{"name": "Music", "decibels": -6}, {"name": "Sound", "decibels": -3}]},
            "waveMusic": "music", "bossMusic": "boss",
            "uiSounds": {"buttonClick": "click", "windowShowSound": "show", "nightSound": "night"},
            "waveStartSounds": ["sting"],
            "characterShotSounds": [
                {"character": "Panda", "sounds": ["shot0", "shot1", "shot2"]},
                {"character": "Kitty", "sounds": ["shot0"]}, {"character": "Lizard", "sounds": ["shot0"]},
                {"character": "Racoon", "sounds": ["shot0"]}, {"character": "Pig", "sounds": ["shot0"]},
                {"character": "Squirrel", "sounds": ["shot0"]}, {"character": "Mole", "sounds": ["shot2"]},
                {"character": "Hedgehog", "sounds": ["shot1"]}, {"character": "Tankist", "sounds": ["shot0"]},
                {"character": "Tank", "sounds": ["shot0"]}, {"character": "Hand", "sounds": ["shot0"]}],
            "characterExploSounds": [
                {"character": "Hand", "sounds": ["boom"]}, {"character": "Hedgehog", "sounds": ["boom", "boom"]},
                {"character": "Mole", "sounds": ["boom"]}, {"character": "Tank", "sounds": ["shell"]},
                {"character": "Squirrel", "sounds": ["boom"]}],
            "zombieRoars": ["roar"], "zombieMoans": ["moan"],
            "saveFileName": "sound.json"})");
    }

    /// Builds the controller with `settings` and runs the first frame, its start step.
    services::SoundController& Build(const nlohmann::json& config = DefaultConfig()) {
        soundConfig = std::make_unique<services::SoundConfig>(
            services::SoundConfig::Read(engine::ConfigReader::FromText(config.dump(), "sound.json"), &audio));
        // Replacing the runtime destroys the previous scene with its controller, so a reference
        // from an earlier Build ends here.
        runtime = std::make_unique<root::GameRuntime>();
        controller = &runtime->GetScene().CreateObject("SoundController")
                          .AddComponent<services::SoundController>(services::SoundController::Services{
                              .soundConfig = *soundConfig,
                              .storage = storage,
                              .scheduler = runtime->GetScheduler(),
                              .random = random,
                              .device = &audio});
        // The music starts in this frame, so callers receive a controller that is already playing.
        runtime->RunFrame(1.0 / 60.0);
        return *controller;
    }

    /// Lets every clip started so far run out.
    void LetClipsEnd() { clock.Advance(engine::TimeSpan::FromSeconds(2.0)); }

    // The file name must match saveFileName in DefaultConfig, and "data" is the folder below the
    // storage root where the save lands.
    [[nodiscard]] std::filesystem::path SavePath() const { return saves.Path() / "data" / "sound.json"; }

    // Members are destroyed in reverse order, so the runtime and its controller go before the
    // config, random numbers, audio and storage they were given, and the folder goes last.
    TempFolder saves;
    engine::PersistentStorage storage{saves.Path()};
    // Only the audio is given this clock. RunFrame does not move it, so frames alone never end a
    // clip.
    engine::ManualClock clock{engine::DateTime::FromCalendar(2024, 5, 1, 12)};
    app::SilentAudio audio{clock};
    // The fixed 11 makes the draws the same on each run.
    engine::Random random{11};
    std::unique_ptr<services::SoundConfig> soundConfig;
    std::unique_ptr<root::GameRuntime> runtime;
    // Points into the runtime's scene without owning anything, and is null until Build is called.
    services::SoundController* controller = nullptr;
};

}  // namespace gravetap::tests
