// The tabs of a window: a row of tab buttons, a "selected" look on the chosen one, and one content
// object per tab (tabs may share one). Choosing a tab shows its content, tells the owning window
// and raises the game's tab signal with the tab's index.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/signals/Connection.h"

namespace gravetap::engine {
class Button;
class Image;
class Scene;
class SceneObject;
class Transform;
}  // namespace gravetap::engine
namespace gravetap::shared {
class TabChangedSignal;
}

namespace gravetap::windows {

class WindowTabs {
public:
    struct Tab {
        /// The tab button's object under "Tabs".
        const char* name;
        /// The index the tab is known by: what ChangeTab takes and the signal carries.
        int index;
        engine::SceneObject* content;
    };

    /// The tab buttons fill `row`.
    WindowTabs(engine::Scene& scene, engine::Transform& row, std::span<const Tab> tabs);
    ~WindowTabs();
    WindowTabs(const WindowTabs&) = delete;
    WindowTabs& operator=(const WindowTabs&) = delete;

    /// The window's own handler runs before the game is told, so the content is filled first.
    void Bind(std::function<void(int)> onChanged, shared::TabChangedSignal* signal);
    /// No tab selected, every content hidden.
    void Init();
    /// Unknown indexes are ignored.
    void ChangeTab(int index);

    [[nodiscard]] int CurrentIndex() const noexcept { return _currentIndex; }
    [[nodiscard]] int LastTabIndex() const noexcept { return _lastTabIndex; }

private:
    struct Entry;

    std::vector<std::unique_ptr<Entry>> _entries;
    std::function<void(int)> _onChanged;
    shared::TabChangedSignal* _signal = nullptr;
    int _currentIndex = -1;
    int _lastTabIndex = 0;
};

}  // namespace gravetap::windows
