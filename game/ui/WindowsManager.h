// Knows every window of the scene by its class, opens and closes them, keeps the list of open ones
// in the order they opened, tells the game when a window opens or closes, and places the tutorial
// overlay in the window stack.
//
// The windows are the ones found under the manager's object when it wakes, disabled ones included,
// so the scene adds the manager once its windows are in place. One window per class: a second of a
// class is reported and left out. Drawing order is sibling order: a window shown goes on top.
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/signals/Connection.h"

#include "engine/scene/Component.h"
#include "game/shared/Signals.h"
#include "game/shared/TutorialAction.h"
#include "game/ui/TutorialOverlayWindow.h"
#include "game/ui/UpdatableWindowBase.h"
#include "game/ui/WindowBase.h"

namespace gravetap::engine {
class Transform;
class TweenEngine;
}  // namespace gravetap::engine

namespace gravetap::ui {

class IWindowSound;

class WindowsManager final : public engine::Component {
public:
    /// While the night start finger step is active, the overlay's sibling index is the number of
    /// registered windows less this.
    static constexpr std::size_t NightStartFingerOverlayOffset = 5;

    /// `soundController` may be null: windows then show without their sound.
    WindowsManager(shared::Signals& signals, engine::TweenEngine& tweenEngine,
                   IWindowSound* soundController);

    /// Opens the window of class T; an updatable window keeps the argument it had.
    template <std::derived_from<WindowBase> T>
    void ShowWindow() {
        if (WindowBase* window = FindOrReport(typeid(T))) {
            PrepareShow(*window);
            FinishShow(*window);
        }
    }

    /// Opens the updatable window of class T with `updateInfo`, handed over before it shows.
    template <typename T>
    requires std::derived_from<T, UpdatableWindowBase<typename T::Info>>
    void ShowWindow(const std::optional<typename T::Info>& updateInfo) {
        if (WindowBase* window = FindOrReport(typeid(T))) {
            PrepareShow(*window);
            static_cast<T&>(*window).UpdateInfo(updateInfo);
            FinishShow(*window);
        }
    }

    /// Opens the window whose class is named `windowClass` (without namespace) as ShowWindow<T>()
    /// does, for callers below the window classes (the HUD's buttons). Logs when none is registered.
    void ShowWindowNamed(std::string_view windowClass);
    [[nodiscard]] bool IsWindowRegistered(std::string_view windowClass) const;

    template <std::derived_from<WindowBase> T>
    void HideWindow() {
        if (WindowBase* window = FindOrReport(typeid(T))) {
            window->Hide();
        }
    }

    template <std::derived_from<WindowBase> T>
    [[nodiscard]] bool IsWindowOpened() const {
        const WindowBase* window = Find(typeid(T));
        return window != nullptr && IsOpened(*window);
    }

    /// The window of class T, or null when none is registered under T.
    template <std::derived_from<WindowBase> T>
    [[nodiscard]] T* GetWindow() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    /// Open windows, the tutorial overlay not counted.
    [[nodiscard]] std::size_t GetOpenedWindowsCount() const noexcept;
    [[nodiscard]] bool IsAnyWindowOpened() const noexcept { return GetOpenedWindowsCount() > 0; }
    /// The open list in opening order, the tutorial overlay included when shown.
    [[nodiscard]] std::span<WindowBase* const> OpenedWindows() const noexcept { return _openedWindows; }
    [[nodiscard]] std::size_t RegisteredWindowsCount() const noexcept { return _allWindows.size(); }

    /// Hides every open window but the tutorial overlay.
    void CloseAllWindows();
    /// The tutorial's new active action: shows the overlay on its page, or hides it.
    void OnNewTutorialStep(shared::TutorialAction action);
    /// Logs the open windows' names in list order.
    void DebugLog() const;

    void Awake() override;

private:
    friend class WindowBase;

    /// Takes the window out of the open list and tells the game; every hide that takes effect.
    void OnHideWindow(WindowBase& window);

    void Register(WindowBase& window);
    [[nodiscard]] WindowBase* Find(const std::type_info& windowClass) const;
    [[nodiscard]] WindowBase* FindNamed(std::string_view windowClass) const;
    WindowBase* FindOrReport(const std::type_info& windowClass) const;
    [[nodiscard]] bool IsOpened(const WindowBase& window) const noexcept;
    void OnDisplayChanged();
    /// What comes before the window's argument: closing the others if it does so, the open list.
    void PrepareShow(WindowBase& window);
    /// What comes after it: on top, shown, and the game told.
    void FinishShow(WindowBase& window);
    void ShowTutorialOverlay(shared::TutorialAction action);
    /// On top of every window, but for the one step that keeps it below the top ones.
    void PlaceOverlay();
    void ShowBarricadesTutorialWindow();

    shared::WindowOpenedSignal& _onWindowOpenedSignal;
    shared::WindowClosedSignal& _onWindowClosedSignal;
    engine::TweenEngine& _tweenEngine;
    IWindowSound* _soundController;
    engine::Connection _displayChanged;
    std::unordered_map<std::type_index, WindowBase*> _allWindows;
    std::vector<WindowBase*> _openedWindows;
    TutorialOverlayWindow* _tutorialWindow = nullptr;
    shared::TutorialAction _overlayAction = shared::TutorialAction::None;
    WindowBase* _barricadesTutorialWindow = nullptr;
};

}  // namespace gravetap::ui
