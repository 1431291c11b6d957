// A zombie audio source rests its cooldown in passes, one per call, then roars when the sound
// controller allows it; a refused roar is asked again at the next pass.
#include <gtest/gtest.h>

#include <vector>

#include "game/zombies/ZombieAudioSource.h"
#include "tests/services/SoundRig.h"

namespace gravetap::zombies {
namespace {

// Plays a source through the controller that Build() returns, handed over with UpdateInfo before
// the first TryPlaySound; the bounds test needs no controller, since a cooldown is drawn at
// construction.
class ZombieAudioSourceTest : public tests::SoundRig {};

TEST_F(ZombieAudioSourceTest, ACooldownOfTwoAndAHalfDeclinesThreeTimesThenRoars) {
    struct Case {
        float cooldown;
        int declines;
    };
    services::SoundController& sound = Build();
    // The declines are the cooldown rounded up to whole passes: 2.5 takes three, 0.2 still costs a
    // full one, 0 costs none.
    for (const Case test : {Case{2.5F, 3}, Case{0.0F, 0}, Case{1.0F, 1}, Case{0.2F, 1}}) {
        // Equal bounds leave the draw a single possible value, so the cooldown is known exactly.
        ZombieAudioSource source(0, test.cooldown, test.cooldown, random);
        source.UpdateInfo(sound);
        for (int call = 0; call < test.declines; ++call) {
            EXPECT_FALSE(source.TryPlaySound()) << test.cooldown << " call " << call;
        }
        EXPECT_TRUE(source.TryPlaySound()) << test.cooldown;
        EXPECT_FLOAT_EQ(source.Cooldown(), test.cooldown) << "a new cooldown is drawn after the roar";
        // One controller serves all four cases, so this roar must end before the next source asks.
        LetClipsEnd();
    }
}

TEST_F(ZombieAudioSourceTest, ARefusedRoarIsAskedForAgainAtTheNextPass) {
    services::SoundController& sound = Build();
    // With no cooldown to rest, a refusal can only come from the switched-off sound.
    ZombieAudioSource source(0, 0.0F, 0.0F, random);
    source.UpdateInfo(sound);
    sound.ToggleSound();
    EXPECT_FALSE(source.TryPlaySound());
    EXPECT_LE(source.Cooldown(), 0.0F);
    sound.ToggleSound();
    EXPECT_TRUE(source.TryPlaySound());
}

TEST_F(ZombieAudioSourceTest, FirstCooldownsAreDrawnWithinTheirBounds) {
    std::vector<float> drawn;
    for (int source = 0; source < 50; ++source) {
        drawn.push_back(ZombieAudioSource(source, 2.0F, 6.0F, random).Cooldown());
    }
    for (const float cooldown : drawn) {
        EXPECT_GE(cooldown, 2.0F);
        EXPECT_LE(cooldown, 6.0F);
    }
    // Guards against a draw that stays within bounds by returning one constant.
    EXPECT_NE(drawn.front(), drawn.back());
}

}  // namespace
}  // namespace gravetap::zombies
