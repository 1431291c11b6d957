/*
 * Runs a row of tab buttons of which at most one is selected. A click goes through its entry to
 * ChangeTab, which recolours the buttons, switches the contents, and then tells the callback and
 * the signal. Init returns the row to having nothing selected.
 */
#include "game/windows/WindowTabs.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shared/Signals.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

namespace {
constexpr glm::vec4 SelectedColour{0.85F, 0.62F, 0.18F, 1.0F};
}

// The click connection is bound to the entry's address, so entries live on the heap and stay put
// when the vector grows. `owner` likewise requires the WindowTabs not to move.
struct WindowTabs::Entry {
    WindowTabs* owner;
    Tab tab;
    WindowWidgets::ButtonWidget widget;
    engine::Connection clicked;

    void OnClicked(engine::Button& /*button*/) { owner->ChangeTab(tab.index); }
    void Select(bool selected) const {
        widget.back.SetColour(selected ? SelectedColour : WindowWidgets::ButtonColour);
    }
};

// Splits the row evenly with a small gap at both sides: of five tabs, each 0.2 wide, the third
// spans 0.405 to 0.595.
WindowTabs::WindowTabs(engine::Scene& scene, engine::Transform& row, std::span<const Tab> tabs) {
    const float width = 1.0F / static_cast<float>(tabs.size());
    float left = 0.0F;
    for (const Tab& tab : tabs) {
        auto entry = std::make_unique<Entry>(Entry{
            .owner = this,
            .tab = tab,
            .widget = WindowWidgets::AddButton(scene, tab.name, row,
                                               WindowWidgets::Span({left + 0.005F, 0.0F}, {left + width - 0.005F, 1.0F}),
                                               tab.name, 36.0F),
            .clicked = {}});
        entry->clicked = entry->widget.button.Clicked().Connect<&Entry::OnClicked>(*entry);
        _entries.push_back(std::move(entry));
        left += width;
    }
}

// Defined here, where Entry is complete, as deleting the entries requires.
WindowTabs::~WindowTabs() = default;

void WindowTabs::Bind(std::function<void(int)> onChanged, shared::TabChangedSignal* signal) {
    _onChanged = std::move(onChanged);
    _signal = signal;
}

// Notifies nobody; -1 means that no tab is selected yet.
void WindowTabs::Init() {
    for (const auto& entry : _entries) {
        entry->Select(false);
        if (entry->tab.content != nullptr) {
            entry->tab.content->SetActive(false);
        }
    }
    _currentIndex = -1;
    _lastTabIndex = 0;
}

// An unknown index changes nothing. Choosing the current tab again still notifies, and makes it
// the last tab too.
void WindowTabs::ChangeTab(int index) {
    const Entry* chosen = nullptr;
    for (const auto& entry : _entries) {
        if (entry->tab.index == index) {
            chosen = entry.get();
        }
    }
    if (chosen == nullptr) {
        return;
    }
    if (_currentIndex >= 0) {
        _lastTabIndex = _currentIndex;
    }
    // All contents go off before the chosen one goes on, so content shared by several tabs ends up
    // shown.
    for (const auto& entry : _entries) {
        entry->Select(entry.get() == chosen);
        if (entry->tab.content != nullptr) {
            entry->tab.content->SetActive(false);
        }
    }
    if (chosen->tab.content != nullptr) {
        chosen->tab.content->SetActive(true);
    }
    // Stored before notifying, so listeners already find the new index.
    _currentIndex = index;
    if (_onChanged) {
        _onChanged(index);
    }
    if (_signal != nullptr) {
        _signal->Fire(index);
    }
}

}  // namespace gravetap::windows
