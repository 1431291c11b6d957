// Base of the windows that take an argument when they are opened (the tab to show, the fighter to
// describe, ...): the manager hands it over before the window shows.
#pragma once

#include <optional>

#include "game/ui/WindowBase.h"

namespace gravetap::ui {

template <typename TInfo>
class UpdatableWindowBase : public WindowBase {
public:
    using Info = TInfo;

    /// Passes a present argument to OnUpdateInfo; without one the window keeps the argument it had.
    void UpdateInfo(const std::optional<TInfo>& info) {
        if (info.has_value()) {
            OnUpdateInfo(*info);
        }
    }

protected:
    using WindowBase::WindowBase;

    virtual void OnUpdateInfo(const TInfo& info) { static_cast<void>(info); }
};

}  // namespace gravetap::ui
