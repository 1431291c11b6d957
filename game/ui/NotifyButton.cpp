// Subscribed only while enabled: a hidden button has no badge to keep current.
#include "game/ui/NotifyButton.h"

#include <utility>

#include "game/shared/Signals.h"
#include "game/ui/Notify.h"

namespace gravetap::ui {

// Keeps a badge in step with a condition by listening to the signals its trigger selects. Each
// signal leads through OnTrigger and NotifyCheck to OnNotifyCheck, which asks the condition and
// shows or hides the badge. Enabling only connects; the check on showing comes from SetVisible.
NotifyButton::NotifyButton(const Services& services, const OvButtonSettings& settings, shared::Signals& signals,
                           NotifyTrigger trigger, Condition condition)
    : OvButton(services, settings), _signals(signals), _trigger(trigger), _condition(std::move(condition)) {
    // Three is the most that one trigger connects, for gold, medals and gasoline.
    _connections.reserve(3);
}

void NotifyButton::OnGOEnable() {
    // Starting from an empty list keeps a repeated enable from holding each connection twice.
    _connections.clear();
    switch (_trigger) {
        case NotifyTrigger::CurrencyChanged:
            _connections.push_back(_signals.Get<shared::ProfileGoldChangedSignal>().Connect<&NotifyButton::OnTrigger>(*this));
            _connections.push_back(
                _signals.Get<shared::ProfileMedalsChangedSignal>().Connect<&NotifyButton::OnTrigger>(*this));
            _connections.push_back(
                _signals.Get<shared::ProfileGasolineChangedSignal>().Connect<&NotifyButton::OnTrigger>(*this));
            break;
        case NotifyTrigger::BoxCountChanged:
            _connections.push_back(_signals.Get<shared::BoxCountChangedSingal>().Connect<&NotifyButton::OnTrigger>(*this));
            break;
    }
}

void NotifyButton::OnGODisable() {
    _connections.clear();
}

void NotifyButton::OnNotifyCheck() {
    Notify* notify = GetNotify();
    if (notify == nullptr) {
        return;
    }
    // An empty condition counts as not met, since calling an empty std::function would throw.
    if (_condition && _condition()) {
        notify->Show();
    } else {
        notify->Hide();
    }
}

}  // namespace gravetap::ui
