// What the preferences, language and cheats windows build their widgets from: a blocker with a
// centred panel, buttons with a label, and a button bound to a method of its window.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/signals/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/WindowBase.h"

namespace gravetap::engine {
class Image;
class Scene;
class SceneObject;
class TextLabel;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::windows::PreferencesWidgets {

inline constexpr const char* Font = "DejaVuSans-Bold";

/// A window's object (active, the last child of `windowsParent`), its full-screen "Blocker" and its
/// "Panel" of `panelSize` canvas units in the middle.
struct Frame {
    engine::SceneObject& root;
    engine::Transform& panel;
    ui::WindowParts parts;
};
[[nodiscard]] Frame BuildFrame(engine::Scene& scene, engine::Transform& windowsParent, const char* name,
                               glm::vec2 panelSize);

struct LabelledButton {
    engine::Button& button;
    engine::Image& image;
    engine::TextLabel& label;
};
/// The settings windows' rows of buttons: their size and colour, and where row `index` of `count`
/// rows spread down a panel stands (fractions of it).
inline constexpr glm::vec2 RowSize{640.0F, 110.0F};
inline constexpr glm::vec4 RowColour{0.26F, 0.36F, 0.56F, 1.0F};
[[nodiscard]] inline glm::vec2 Row(std::size_t index, std::size_t count) {
    return {0.5F, 1.0F - (static_cast<float>(index) + 1.0F) / (static_cast<float>(count) + 1.0F)};
}

/// A button at a point of `parent` (fractions of it), with its label filling it.
[[nodiscard]] LabelledButton AddButton(engine::Scene& scene, const char* name, engine::Transform& parent,
                                       glm::vec2 at, glm::vec2 size, const glm::vec4& colour);

/// A button's click calling a method of its window, for as long as this lives. Not movable: the
/// button holds its address.
template <typename TWindow>
class ButtonAction {
public:
    using Action = void (TWindow::*)();

    ButtonAction(engine::Button& button, TWindow& window, Action action)
        : _window(window), _action(action), _clicked(button.Clicked().Connect<&ButtonAction::OnClick>(*this)) {}
    ButtonAction(const ButtonAction&) = delete;
    ButtonAction& operator=(const ButtonAction&) = delete;

private:
    void OnClick(engine::Button& /*button*/) { (_window.*_action)(); }

    TWindow& _window;
    Action _action;
    engine::Connection _clicked;
};

/// A button's click calling a method of its window with the value the button stands for (a
/// language, a grade). Not movable: the button holds its address.
template <typename TWindow, typename TValue, typename TParam>
class ButtonValueAction {
public:
    using Action = void (TWindow::*)(TParam);

    ButtonValueAction(engine::Button& button, TWindow& window, Action action, TValue value)
        : _window(window),
          _action(action),
          _value(std::move(value)),
          _clicked(button.Clicked().Connect<&ButtonValueAction::OnClick>(*this)) {}
    ButtonValueAction(const ButtonValueAction&) = delete;
    ButtonValueAction& operator=(const ButtonValueAction&) = delete;

private:
    void OnClick(engine::Button& /*button*/) { (_window.*_action)(_value); }

    TWindow& _window;
    Action _action;
    TValue _value;
    engine::Connection _clicked;
};

/// The clicks a window has bound, one method each.
template <typename TWindow>
class ButtonActions {
public:
    explicit ButtonActions(TWindow& window) noexcept : _window(window) {}

    void Bind(engine::Button& button, typename ButtonAction<TWindow>::Action action) {
        _actions.push_back(std::make_unique<ButtonAction<TWindow>>(button, _window, action));
    }

private:
    TWindow& _window;
    std::vector<std::unique_ptr<ButtonAction<TWindow>>> _actions;
};

}  // namespace gravetap::windows::PreferencesWidgets
