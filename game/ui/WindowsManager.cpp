// Registration of the scene's windows, the open list and its signals, closing everything, and the
// tutorial overlay's place in the stack.
#include "game/ui/WindowsManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/logging/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace gravetap::ui {

using engine::Log;
using shared::TutorialAction;

namespace {

/// The class's own name, without its namespaces, for the log.
std::string ClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer releases it with std::free.
    // It must live until the return below, because name is only a view into that buffer.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // When demangling fails the raw type name stands in, so the log still has something to show.
    // For "gravetap::ui::WindowsManager" the last "::" is at index 12, and the text from index 14
    // on is "WindowsManager".
    const std::string_view name = status == 0 && demangled != nullptr ? demangled.get() : type.name();
    const std::size_t separator = name.rfind("::");
    return std::string(separator == std::string_view::npos ? name : name.substr(separator + 2));
}

// Walks the hierarchy depth first, a window before the windows nested in it. That order matters:
// of two windows of one class, Register keeps the one met first. The starting object's own
// components are not looked at, only those of its descendants.
void CollectWindows(const engine::Transform& parent, std::vector<WindowBase*>& found) {
    for (const engine::Transform* child : parent.Children()) {
        for (const auto& component : child->Owner().Components()) {
            if (auto* window = dynamic_cast<WindowBase*>(component.get())) {
                found.push_back(window);
            }
        }
        CollectWindows(*child, found);
    }
}

}  // namespace

WindowsManager::WindowsManager(shared::Signals& signals, engine::TweenEngine& tweenEngine,
                               IWindowSound* soundController)
    : _onWindowOpenedSignal(signals.Get<shared::WindowOpenedSignal>()),
      _onWindowClosedSignal(signals.Get<shared::WindowClosedSignal>()),
      _tweenEngine(tweenEngine),
      _soundController(soundController),
      _displayChanged(signals.Get<shared::DisplayChangedSignal>().Connect<&WindowsManager::OnDisplayChanged>(*this)) {}

void WindowsManager::OnDisplayChanged() {
    // Walks the live list rather than a copy, so a window's handler must not open or hide windows
    // here: that would invalidate the iteration.
    for (WindowBase* window : _openedWindows) {
        window->OnDisplayChanged();
    }
}

// ---- registration -------------------------------------------------------------------------------

void WindowsManager::Awake() {
    // All windows are gathered before the first is registered, so whatever Init does to the
    // hierarchy cannot disturb the walk.
    std::vector<WindowBase*> found;
    CollectWindows(GetTransform(), found);
    for (WindowBase* window : found) {
        Register(*window);
    }
    // Every window may be open at once, so the list never grows during play.
    _openedWindows.reserve(_allWindows.size());
    if (_tutorialWindow != nullptr) {
        _tutorialWindow->GetTransform().SetAsLastSibling();
    }
}

void WindowsManager::Register(WindowBase& window) {
    // typeid on a reference to a polymorphic object gives its most derived class, so a window is
    // found under exactly that class and not under a base. The static_casts in GetWindow and in
    // the ShowWindow that takes an argument rely on this match.
    const std::type_index windowClass(typeid(window));
    if (_allWindows.contains(windowClass)) {
        Log::Error("'{}' is a second window of type {}; it is left out", window.Owner().Name(),
                   ClassName(typeid(window)));
        return;
    }
    window.Bind(*this, _tweenEngine, _soundController);
    window.Init();
    if (window.IsAnimationEnabled()) {
        window.Reset();
    }
    // The overlay is recognised by cast, so a class derived from it counts as well. Such a second
    // overlay is still added to the map below and can be shown, but it is treated like any other
    // window.
    if (auto* overlay = dynamic_cast<TutorialOverlayWindow*>(&window); overlay != nullptr) {
        if (_tutorialWindow == nullptr) {
            _tutorialWindow = overlay;
        } else {
            Log::Error("'{}' is a second tutorial overlay; '{}' stays the overlay", window.Owner().Name(),
                       _tutorialWindow->Owner().Name());
        }
    }
    if (window.Role() == WindowRole::BarricadesTutorial && _barricadesTutorialWindow == nullptr) {
        _barricadesTutorialWindow = &window;
    }
    _allWindows.emplace(windowClass, &window);
}

// The quiet lookup, for questions where null is an ordinary answer. FindOrReport is for commands,
// where a missing window deserves a log line.
WindowBase* WindowsManager::Find(const std::type_info& windowClass) const {
    const auto found = _allWindows.find(std::type_index(windowClass));
    return found == _allWindows.end() ? nullptr : found->second;
}

WindowBase* WindowsManager::FindOrReport(const std::type_info& windowClass) const {
    WindowBase* window = Find(windowClass);
    if (window == nullptr) {
        Log::Error("There is NO window with type {}", ClassName(windowClass));
    }
    return window;
}

WindowBase* WindowsManager::FindNamed(std::string_view windowClass) const {
    // The map is keyed by type, so a search by name goes through the entries and demangles each
    // until one matches. Namespaces are stripped, so callers must pass the bare class name.
    for (const auto& entry : _allWindows) {
        WindowBase* window = entry.second;
        if (ClassName(typeid(*window)) == windowClass) {
            return window;
        }
    }
    return nullptr;
}

bool WindowsManager::IsWindowRegistered(std::string_view windowClass) const {
    return FindNamed(windowClass) != nullptr;
}

void WindowsManager::ShowWindowNamed(std::string_view windowClass) {
    WindowBase* window = FindNamed(windowClass);
    if (window == nullptr) {
        Log::Error("There is NO window with type {}", windowClass);
        return;
    }
    PrepareShow(*window);
    FinishShow(*window);
}

// ---- the open list ------------------------------------------------------------------------------

bool WindowsManager::IsOpened(const WindowBase& window) const noexcept {
    return std::ranges::find(_openedWindows, &window) != _openedWindows.end();
}

std::size_t WindowsManager::GetOpenedWindowsCount() const noexcept {
    // With three windows in the list, one of them the overlay, the count is 2. One is subtracted
    // only when the overlay is in the list, so the unsigned result cannot wrap below zero.
    const bool overlayIsOpen = _tutorialWindow != nullptr && IsOpened(*_tutorialWindow);
    return _openedWindows.size() - (overlayIsOpen ? 1U : 0U);
}

void WindowsManager::PrepareShow(WindowBase& window) {
    if (window.Role() == WindowRole::BarricadesBroken) {
        Log::Info("!!!!!! ACHTUNG !!!!!!");
        // Closing comes before this window enters the list, so the window about to be shown is not
        // swept away with the others.
        CloseAllWindows();
    }
    // A window still on its way out finishes leaving before its new show, argument included.
    window.SkipHideAnimation();
    // Checked after the skip above, so a window that drops out of the list as it finishes leaving
    // is added again. One that is still open keeps its earlier place and is not listed twice.
    if (!IsOpened(window)) {
        _openedWindows.push_back(&window);
    }
}

void WindowsManager::FinishShow(WindowBase& window) {
    window.GetTransform().SetAsLastSibling();
    if (window.Role() == WindowRole::Ordinary && &window != _tutorialWindow && _tutorialWindow != nullptr &&
        IsOpened(*_tutorialWindow)) {
        // A window a lesson opens (the units window coming back after a hire, say) must not cover
        // the overlay's own button; the barricades' windows come on top of everything.
        PlaceOverlay();
    }
    window.Show();
    // The overlay opens without the signal. For other windows it fires on every show, even when
    // the window was already open, so listeners should read the count from the manager rather than
    // add up signals.
    if (&window != _tutorialWindow) {
        _onWindowOpenedSignal.Fire();
    }
}

void WindowsManager::OnHideWindow(WindowBase& window) {
    // The window leaves the list before the signal fires, so a listener that asks for the open
    // count gets the new one.
    std::erase(_openedWindows, &window);
    _onWindowClosedSignal.Fire();
}

void WindowsManager::CloseAllWindows() {
    Log::Info("!!!!!! CloseAllWindows START !!!!!!");
    // A copy: every hide leaves the list, and a window's hide hooks may open another.
    const std::vector<WindowBase*> openAtStart = _openedWindows;
    // A window opened by a hide hook during this loop is not in the copy and so stays open.
    for (WindowBase* window : openAtStart) {
        Log::Info("{}", window->Owner().Name());
        if (window != _tutorialWindow) {
            window->Hide();
        }
    }
    Log::Info("!!!!!! CloseAllWindows END !!!!!!");
}

void WindowsManager::DebugLog() const {
    Log::Info("=============== DebugLog START ===============");
    for (const WindowBase* window : _openedWindows) {
        Log::Info("{}", window->Owner().Name());
    }
    Log::Info("=============== DebugLog END ===============");
}

// ---- the tutorial overlay -----------------------------------------------------------------------

void WindowsManager::OnNewTutorialStep(TutorialAction action) {
    if (_tutorialWindow == nullptr) {
        Log::Error("There is NO window with type TutorialWindow");
    } else if (_tutorialWindow->NeedToShow(action)) {
        ShowTutorialOverlay(action);
    } else {
        _tutorialWindow->Hide();
    }
    // Runs after the overlay has been dealt with, even when there is none. The barricades window
    // is not Ordinary, so FinishShow leaves the overlay where it is and this window ends up above
    // it.
    if (action == TutorialAction::ShowDeathWindow) {
        ShowBarricadesTutorialWindow();
    }
}

void WindowsManager::ShowTutorialOverlay(TutorialAction action) {
    PrepareShow(*_tutorialWindow);
    // The page changes between the two halves: after any running hide has been finished, and
    // before the window shows.
    _tutorialWindow->UpdateInfo(action);
    _overlayAction = action;
    FinishShow(*_tutorialWindow);
    // FinishShow has just put the overlay on top and does not place it itself, so the finger step
    // needs this call to move it down. The stored action lets FinishShow repeat the placement when
    // an ordinary window opens later in the same step.
    PlaceOverlay();
}

void WindowsManager::PlaceOverlay() {
    engine::Transform& overlay = _tutorialWindow->GetTransform();
    if (_overlayAction == TutorialAction::OpenNightStartWindowFinger) {
        // Below the top windows for this one step; a scene with fewer windows puts it at the bottom.
        const std::size_t count = _allWindows.size();
        // With 12 registered windows the index is 12 - 5 = 7. With 5 or fewer it is 0; the
        // comparison keeps the unsigned subtraction from wrapping. Closed windows count too, since
        // the map holds every registered one.
        overlay.SetSiblingIndex(count > NightStartFingerOverlayOffset ? count - NightStartFingerOverlayOffset
                                                                      : 0);
    } else {
        overlay.SetAsLastSibling();
    }
}

void WindowsManager::ShowBarricadesTutorialWindow() {
    if (_barricadesTutorialWindow == nullptr) {
        Log::Error("There is NO window with type BarricadesTutorialWindow");
        return;
    }
    PrepareShow(*_barricadesTutorialWindow);
    FinishShow(*_barricadesTutorialWindow);
}

}  // namespace gravetap::ui
