// The running game as the window and the runner share it: pause and quit reach both the scene and
// the saves, the first wave walks the road, and the screen shape follows the real size.
#include <gtest/gtest.h>

#include "app/session/GameSession.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/save/ProfileManager.h"
#include "game/shared/ResourceType.h"
#include "game/world/CameraManager.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombieController.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::app {
namespace {

// Each callback appends its own word to one string, so a single comparison checks both the order
// of the events and that none came twice.
class LifecycleRecorder : public engine::Component {
public:
    void OnApplicationPause(bool paused) override { events += paused ? "pause " : "resume "; }
    void OnApplicationQuit() override { events += "quit "; }
    std::string events;
};

// Built from the game's own temporary folder, so the file can only exist if this session wrote it.
std::filesystem::path ProfileFile(const tests::HeadlessGame& game) {
    return game.saves.Path() / "data" / "profile.json";
}

TEST(GameSession, PauseAndQuitReachTheSceneAndTheSavesOnce) {
    tests::HeadlessGame game;
    auto& recorder = game.session.GetScene().CreateObject("Recorder").AddComponent<LifecycleRecorder>();
    game.RunFrames(1);

    // Gives the pause a change to write; the file's existence is checked before resuming, so
    // neither the resume nor the quit can account for it.
    game.session.Game().GetProfileManager().AddResource(shared::ResourceType::Gasoline, 5);
    game.session.Pause(true);
    // The repeated call must not add a second "pause " to the recorder.
    game.session.Pause(true);
    EXPECT_TRUE(std::filesystem::exists(ProfileFile(game)))
        << "pausing writes what changed, as a phone may never come back";
    game.session.Pause(false);

    // With the file from the pause gone and a new change made, only a save made on quitting can
    // bring it back.
    std::filesystem::remove(ProfileFile(game));
    game.session.Game().GetProfileManager().AddResource(shared::ResourceType::Gasoline, 5);
    game.session.Quit();
    game.session.Quit();
    EXPECT_TRUE(std::filesystem::exists(ProfileFile(game)));
    EXPECT_EQ(recorder.events, "pause resume quit ");
    EXPECT_TRUE(game.session.HasQuit());
    game.session.Pause(true);
    EXPECT_EQ(recorder.events, "pause resume quit ") << "no pause after quitting";
}

TEST(GameSession, BodiesFallOntoTheGroundOfTheBattlefield) {
    tests::HeadlessGame game;
    engine::SceneObject& stone = game.session.GetScene().CreateObject("Stone");
    const float groundHeight = game.session.Look().groundHeight;
    // The stone's centre starts 3 above the ground and should come to rest one radius, 0.5, above
    // it, a drop of 2.5.
    stone.GetTransform().SetPosition({0.0F, groundHeight + 3.0F, 0.0F});
    stone.AddComponent<engine::SphereCollider>(game.session.Physics(), 0.5F);
    stone.AddComponent<engine::Rigidbody>(game.session.Physics());

    // 180 frames at 1/60 s give the stone three seconds to fall and settle.
    game.RunFrames(180);

    EXPECT_NEAR(stone.GetTransform().Position().y, groundHeight + 0.5F, 0.05F);
}

TEST(GameSession, ZombiesWalkDownTheRoadTowardsTheTarget) {
    tests::HeadlessGame game;
    const zombies::ZombieCollection& collection = game.session.Game().GetZombieCollection();
    const glm::vec3 target = game.session.GetBattlefield().zombieTarget->GetTransform().Position();
    game.RunFrames(180);
    ASSERT_GE(collection.Count(), 3) << "the first wave is on the road";
    EXPECT_EQ(&game.session.Game().GetCameraManager().Active(), game.session.GetBattlefield().camera)
        << "the game looks through the map's camera";
    // Distances are paired with zombies by index, so the second loop relies on the collection
    // keeping these zombies in the same order; any that join behind them are not checked.
    std::vector<float> distances;
    for (const zombies::ZombieController* zombie : collection.Zombies()) {
        distances.push_back(glm::distance(zombie->GetPosition(), target));
    }

    // Two more seconds pass, so coming 0.5 closer asks for an average of at least 0.25 a second.
    game.RunFrames(120);
    for (std::size_t index = 0; index < distances.size(); ++index) {
        const zombies::ZombieController& zombie = *collection.Zombies()[index];
        const glm::vec3 position = zombie.GetPosition();
        EXPECT_EQ(zombie.LifeState(), zombies::ZombieLifeState::Alive);
        EXPECT_EQ(zombie.MoveState(), zombies::ZombieMoveState::Moving);
        EXPECT_LT(glm::distance(position, target), distances[index] - 0.5F)
            << "zombie " << index << " walks on";
        // The road is centred on x = 0, so half its width is the limit on either side.
        EXPECT_LE(std::abs(position.x), 2.5F) << "on the road, which is 5 m wide";
        EXPECT_NEAR(position.y, game.session.Look().groundHeight, 0.1F) << "on the ground";
        // Zombies approach from larger z, so one still on its way has a z above the target's.
        EXPECT_GT(position.z, target.z) << "not past the target yet";
    }
}

struct ScreenCase {
    int width;
    int height;
    bool isTall;
};

class ScreenShape : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenShape, FollowsTheRealScreenSize) {
    tests::HeadlessGame game;
    const ScreenCase& screen = GetParam();
    game.session.Resize(screen.width, screen.height);
    EXPECT_EQ(game.session.IsTallScreen(), screen.isTall);
    EXPECT_EQ(game.session.GetBattlefield().camera->ScreenWidth(), screen.width);
    EXPECT_EQ(game.session.Canvases().ScreenSize(), glm::vec2(screen.width, screen.height));
    // Counting the active layouts as well as checking their factor catches both none and two being
    // switched on; factor 1 goes with a tall screen and 0 with any other.
    int activeLayouts = 0;
    for (const SpawnLayoutObject& layout : game.session.GetBattlefield().spawnLayouts) {
        if (layout.container->ActiveSelf()) {
            ++activeLayouts;
            EXPECT_EQ(layout.factor, screen.isTall ? 1 : 0);
        }
    }
    EXPECT_EQ(activeLayouts, 1);
}

// Height over width decides the shape: 960/540 is about 1.78 and 2400/1080 about 2.22, both tall,
// while 1000/600 is about 1.67 and is not. The cases therefore pin the cutoff between 1.67 and
// 1.78, and a change to it outside that range fails here.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenShape,
                         ::testing::Values(ScreenCase{540, 960, true}, ScreenCase{1080, 2400, true},
                                           ScreenCase{768, 1024, false}, ScreenCase{600, 1000, false},
                                           ScreenCase{1280, 720, false}));

}  // namespace
}  // namespace gravetap::app
