// The running game as the window and the runner share it: pause and quit reach both the scene and
// the saves, the first wave walks the road, the screen shape follows the real size, and SDL's
// events arrive as the game's input.
#include <gtest/gtest.h>

#include "app/play/SdlEventForwarder.h"
#include "app/session/GameSession.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/save/ProfileManager.h"
#include "game/shared/ResourceType.h"
#include "game/world/CameraManager.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombieController.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::app {
namespace {

class LifecycleRecorder : public engine::Component {
public:
    void OnApplicationPause(bool paused) override { events += paused ? "pause " : "resume "; }
    void OnApplicationQuit() override { events += "quit "; }
    std::string events;
};

std::filesystem::path ProfileFile(const tests::HeadlessGame& game) {
    return game.saves.Path() / "data" / "profile.json";
}

TEST(GameSession, PauseAndQuitReachTheSceneAndTheSavesOnce) {
    tests::HeadlessGame game;
    auto& recorder = game.session.GetScene().CreateObject("Recorder").AddComponent<LifecycleRecorder>();
    game.RunFrames(1);

    game.session.Game().GetProfileManager().AddResource(shared::ResourceType::Gasoline, 5);
    game.session.Pause(true);
    game.session.Pause(true);
    EXPECT_TRUE(std::filesystem::exists(ProfileFile(game)))
        << "pausing writes what changed, as a phone may never come back";
    game.session.Pause(false);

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
    stone.GetTransform().SetPosition({0.0F, groundHeight + 3.0F, 0.0F});
    stone.AddComponent<engine::SphereCollider>(game.session.Physics(), 0.5F);
    stone.AddComponent<engine::Rigidbody>(game.session.Physics());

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
    std::vector<float> distances;
    for (const zombies::ZombieController* zombie : collection.Zombies()) {
        distances.push_back(glm::distance(zombie->GetPosition(), target));
    }

    game.RunFrames(120);
    for (std::size_t index = 0; index < distances.size(); ++index) {
        const zombies::ZombieController& zombie = *collection.Zombies()[index];
        const glm::vec3 position = zombie.GetPosition();
        EXPECT_EQ(zombie.LifeState(), zombies::ZombieLifeState::Alive);
        EXPECT_EQ(zombie.MoveState(), zombies::ZombieMoveState::Moving);
        EXPECT_LT(glm::distance(position, target), distances[index] - 0.5F)
            << "zombie " << index << " walks on";
        EXPECT_LE(std::abs(position.x), 2.5F) << "on the road, which is 5 m wide";
        EXPECT_NEAR(position.y, game.session.Look().groundHeight, 0.1F) << "on the ground";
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
    int activeLayouts = 0;
    for (const SpawnLayoutObject& layout : game.session.GetBattlefield().spawnLayouts) {
        if (layout.container->ActiveSelf()) {
            ++activeLayouts;
            EXPECT_EQ(layout.factor, screen.isTall ? 1 : 0);
        }
    }
    EXPECT_EQ(activeLayouts, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShape,
                         ::testing::Values(ScreenCase{540, 960, true}, ScreenCase{1080, 2400, true},
                                           ScreenCase{768, 1024, false}, ScreenCase{600, 1000, false},
                                           ScreenCase{1280, 720, false}));

class SdlEvents : public ::testing::Test {
protected:
    SdlEvents() {
        forwarder.SetOutputSize(1080, 1920);
        forwarder.SetPixelScale(2.0F, 2.0F);  // a high-density screen: two pixels per window unit
    }

    SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    SDL_Event Window(Uint8 windowEvent) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = windowEvent;
        return event;
    }

    tests::HeadlessGame game{1080, 1920};
    SdlEventForwarder forwarder{game.session};
};

TEST_F(SdlEvents, TheMouseArrivesInRendererPixels) {
    forwarder.Forward(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    game.session.GetInput().BeginFrame();
    EXPECT_TRUE(game.session.GetInput().GetMouseButtonDown(engine::MouseButton::Primary));
    EXPECT_EQ(game.session.GetInput().MousePosition(), glm::vec2(200.0F, 400.0F));
}

TEST_F(SdlEvents, FingersBecomeTouchesAndTheirMouseCopiesAreDropped) {
    forwarder.Forward(Finger(SDL_FINGERDOWN, 777, 0.5F, 0.25F));
    forwarder.Forward(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));
    forwarder.Forward(Finger(SDL_FINGERDOWN, 555, 0.1F, 0.1F));
    engine::Input& input = game.session.GetInput();
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 2U);
    EXPECT_EQ(input.Touches()[0].fingerId, 0);
    EXPECT_EQ(input.Touches()[0].position, glm::vec2(540.0F, 480.0F));
    EXPECT_EQ(input.Touches()[1].fingerId, 1);
    EXPECT_EQ(input.MousePosition(), glm::vec2(540.0F, 480.0F))
        << "the first finger drives the mouse, not SDL's copy";
    input.EndFrame();

    forwarder.Forward(Finger(SDL_FINGERUP, 777, 0.5F, 0.25F));
    forwarder.Forward(Finger(SDL_FINGERDOWN, 999, 0.9F, 0.9F));  // takes the freed id 0
    input.BeginFrame();
    ASSERT_NE(input.FindTouch(0), nullptr);
    EXPECT_EQ(input.FindTouch(0)->phase, engine::TouchPhase::Ended);
    input.EndFrame();
    input.BeginFrame();
    ASSERT_NE(input.FindTouch(0), nullptr);
    EXPECT_EQ(input.FindTouch(0)->position, glm::vec2(972.0F, 1728.0F));
}

TEST_F(SdlEvents, FocusPausesAndClosingQuits) {
    EXPECT_TRUE(forwarder.Forward(Window(SDL_WINDOWEVENT_FOCUS_LOST)));
    EXPECT_TRUE(game.session.IsPaused());
    EXPECT_TRUE(forwarder.Forward(Window(SDL_WINDOWEVENT_FOCUS_GAINED)));
    EXPECT_FALSE(game.session.IsPaused());
    EXPECT_FALSE(forwarder.Forward(Window(SDL_WINDOWEVENT_SIZE_CHANGED)))
        << "the window follows its size itself";
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(forwarder.Forward(quit));
    EXPECT_TRUE(game.session.HasQuit());
}

TEST_F(SdlEvents, TypedTextReachesTheFocusedField) {
    game.RunFrames(120);  // past the loading screen, which would take the press
    engine::Scene& scene = game.session.GetScene();
    engine::SceneObject& canvasObject = scene.CreateObject("Form");
    game.session.Canvases().Add(canvasObject.AddComponent<engine::Canvas>());
    engine::SceneObject& fieldObject = scene.CreateObject("Name", &canvasObject.GetTransform());
    fieldObject.AddComponent<engine::RectTransform>(engine::RectPlacement::FillParent());
    fieldObject.AddComponent<engine::Image>();
    auto& field = fieldObject.AddComponent<engine::InputField>();

    forwarder.Forward(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    forwarder.Forward(Mouse(SDL_MOUSEBUTTONUP, 100, 100));
    ASSERT_TRUE(field.IsFocused());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "Zed", sizeof text.text.text);
    forwarder.Forward(text);
    SDL_Event backspace{};
    backspace.type = SDL_KEYDOWN;
    backspace.key.keysym.sym = SDLK_BACKSPACE;
    forwarder.Forward(backspace);
    EXPECT_EQ(field.Text(), "Ze");
}

}  // namespace
}  // namespace gravetap::app
