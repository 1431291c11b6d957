// SDL's events arriving as the game's input: mouse positions in renderer pixels, fingers as touches,
// focus as pause, closing as quit, and typed text into the focused field.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/play/SdlEventForwarder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::app {
namespace {

class SdlEvents : public ::testing::Test {
protected:
    // Fingers are placed by the output size and the mouse by the pixel scale, so both are set
    // before any event is forwarded.
    SdlEvents() {
        forwarder.SetOutputSize(1080, 1920);
        forwarder.SetPixelScale(2.0F, 2.0F);  // a high-density screen: two pixels per window unit
    }

    // SDL_Event is a union, and this fills its button part, so it serves for presses and releases
    // only. The default `which` of 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks the mouse
    // events SDL makes up from touches.
    SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    // SDL gives finger positions as shares of the window from 0 to 1, not in pixels.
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

    // The forwarder is built on the game's session, so the game has to be declared first: it is
    // then made before the forwarder and destroyed after it.
    tests::HeadlessGame game{1080, 1920};
    SdlEventForwarder forwarder{game.session};
};

// The press at (100, 200) in window units arrives doubled, at (200, 400). Forwarded events show in
// the input once a frame has begun.
TEST_F(SdlEvents, TheMouseArrivesInRendererPixels) {
    forwarder.Forward(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    game.session.GetInput().BeginFrame();
    EXPECT_TRUE(game.session.GetInput().GetMouseButtonDown(engine::MouseButton::Primary));
    EXPECT_EQ(game.session.GetInput().MousePosition(), glm::vec2(200.0F, 400.0F));
}

// SDL's finger ids can be any number, while the game's touches get small ids from 0 up: 777
// becomes 0 and 555 becomes 1. The first finger, at 0.5 of 1080 and 0.25 of 1920, lands on (540,
// 480). Had the copied press at (1, 1) been taken, the mouse would not be there.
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

    // One finger lifts and another lands before the next frame, both under id 0. The first frame
    // must show the end of the old touch, and only the frame after it the new one, at 0.9 of each
    // side: (972, 1728). Without that spacing the game would miss the release.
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

// Forward answers whether it used the event, so the size change, which it leaves to the window,
// gives false.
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
    // The canvas is made by the test, so it is added to the session's canvases here, before the
    // press that has to find the field.
    game.session.Canvases().Add(canvasObject.AddComponent<engine::Canvas>());
    engine::SceneObject& fieldObject = scene.CreateObject("Name", &canvasObject.GetTransform());
    fieldObject.AddComponent<engine::RectTransform>(engine::RectPlacement::FillParent());
    fieldObject.AddComponent<engine::Image>();
    auto& field = fieldObject.AddComponent<engine::InputField>();

    // The field fills its parent, so the press lands on it. No frame is run in between: the
    // forwarded press and release are enough to give it the focus.
    forwarder.Forward(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    forwarder.Forward(Mouse(SDL_MOUSEBUTTONUP, 100, 100));
    ASSERT_TRUE(field.IsFocused());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text lives in a fixed array inside the event; SDL_strlcpy keeps to its size and ends it
    // with a zero.
    SDL_strlcpy(text.text.text, "Zed", sizeof text.text.text);
    forwarder.Forward(text);
    // Backspace comes as a key press, not as text, and takes the last letter of "Zed".
    SDL_Event backspace{};
    backspace.type = SDL_KEYDOWN;
    backspace.key.keysym.sym = SDLK_BACKSPACE;
    forwarder.Forward(backspace);
    EXPECT_EQ(field.Text(), "Ze");
}

}  // namespace
}  // namespace gravetap::app
