// The look shared by the tutorial's two small windows: a frame without its close button, a title,
// a few lines of text and one button that closes the window.
#pragma once

#include <string_view>

namespace gravetap::engine {
class Button;
class Localisation;
class Scene;
}  // namespace gravetap::engine

namespace gravetap::windows {

struct WindowFrame;

namespace TutorialPanel {

/// The terms of the three texts.
struct Terms {
    std::string_view title;
    std::string_view text;
    std::string_view button;
};

/// Fills the frame's panel; the button is "Panel/Button".
engine::Button& Fill(const WindowFrame& frame, engine::Scene& scene, const engine::Localisation& localisation,
                     const Terms& terms);

}  // namespace TutorialPanel

}  // namespace gravetap::windows
