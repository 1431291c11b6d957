// The look of a window that covers the field with a message, and the window on it: the widgets
// built hidden as the last child of the windows' canvas, for the window manager to find.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/ui/MessageWindowWidgets.h"

namespace gravetap::ui {

/// TWindow is constructed from the widgets' parts and texts, then the view's own arguments.
template <typename TWindow>
class MessageWindowView {
public:
    [[nodiscard]] TWindow& Window() const noexcept { return *_window; }
    [[nodiscard]] const engine::TextLabel& Message() const noexcept { return *_message; }

protected:
    template <typename... TArgs>
    MessageWindowView(engine::Scene& scene, engine::Transform& windowsParent, const MessageWindowWidgets::Look& look,
                      TArgs&... windowArgs) {
        const MessageWindowWidgets widgets = MessageWindowWidgets::Build(scene, windowsParent, look);
        _message = &widgets.texts.message;
        _window = &widgets.root.AddComponent<TWindow>(widgets.parts, widgets.texts, windowArgs...);
        widgets.root.SetActive(false);
    }

private:
    TWindow* _window = nullptr;
    engine::TextLabel* _message = nullptr;
};

}  // namespace gravetap::ui
