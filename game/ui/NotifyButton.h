// A HUD button with a badge shown while its condition holds, re-evaluated whenever the button shows
// and on the signals that can change the answer, while the button is enabled. The shop, units and
// arsenal buttons are three of these, each with its own condition and signals.
#pragma once

#include <functional>
#include <vector>

#include "engine/signals/Connection.h"
#include "game/ui/OvButton.h"

namespace gravetap::shared {
class Signals;
}

namespace gravetap::ui {

/// What can change a badge's answer.
enum class NotifyTrigger {
    CurrencyChanged,  ///< any change of gold, medals or gasoline
    BoxCountChanged,  ///< a gift box gained or opened
};

class NotifyButton final : public OvButton {
public:
    using Condition = std::function<bool()>;

    NotifyButton(const Services& services, const OvButtonSettings& settings, shared::Signals& signals,
                 NotifyTrigger trigger, Condition condition);

protected:
    void OnGOEnable() override;
    void OnGODisable() override;
    void OnNotifyCheck() override;

private:
    void OnTrigger() { NotifyCheck(); }

    shared::Signals& _signals;
    NotifyTrigger _trigger;
    Condition _condition;
    std::vector<engine::Connection> _connections;
};

}  // namespace gravetap::ui
