// The sound in the composed game: every clip the configuration names is synthesized, the music
// starts with the first frame, the first wave's sting and a window shown reach the controller, and
// without a device the game composes silently.
#include <gtest/gtest.h>

#include "app/audio/ClipLibrary.h"
#include "app/audio/SilentAudio.h"
#include "game/services/SoundController.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/BarricadesBrokenWindow.h"
#include "tests/root/ComposedGame.h"

namespace gravetap::root {
namespace {

class SoundCompositionTest : public tests::ComposedGame {};

TEST_F(SoundCompositionTest, TheMusicTheFirstWavesStingAndAWindowShownPlay) {
    // The clock stands still, so every voice started here is still playing when counted.
    app::SilentAudio audio(clock);
    ASSERT_TRUE(app::ClipLibrary::Load(DataRoot() / app::ClipLibrary::FolderName).SynthesizeInto(audio));
    GamePlatform platform = Platform();
    platform.sound = &audio;
    GameInstaller game(platform);
    game.InstallBindings(PlaceMap(game));
    game.Initialize();
    services::SoundController& sound = game.GetSoundController();
    EXPECT_EQ(sound.PlayingCount(), 0) << "the loading screen is on screen from the start, never shown";

    RunFrames(game, 2);
    EXPECT_TRUE(sound.IsMusicPlaying());
    EXPECT_EQ(sound.PlayingCount(), 2) << "the music and the first wave's sting";
    game.GetWindowsManager().ShowWindow<windows::BarricadesBrokenWindow>();
    EXPECT_EQ(sound.PlayingCount(), 3) << "and the window's sound";
    EXPECT_EQ(audio.GroupVolume("Music"), -6.0F) << "the authored level, as no switch is saved";
}

TEST_F(SoundCompositionTest, WithoutADeviceTheSwitchesStillWork) {
    std::unique_ptr<GameInstaller> game = Compose();
    RunFrames(*game, 2);
    services::SoundController& sound = game->GetSoundController();
    EXPECT_FALSE(sound.IsMusicPlaying());
    sound.ToggleMusic();
    EXPECT_FALSE(sound.MusicOn());
    EXPECT_TRUE(sound.IsDirty());
}

}  // namespace
}  // namespace gravetap::root
