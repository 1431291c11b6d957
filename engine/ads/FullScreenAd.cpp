// One timer at a time drives an ad: the load's delay, then the countdown's one-second beat. The
// timer and the panel are let go before an event is reported, so a handler finds the ad settled.
#include "engine/ads/FullScreenAd.h"

#include "engine/ads/AdNetwork.h"
#include "engine/ads/AdRequest.h"
#include "engine/logging/Log.h"

namespace gravetap::engine {

FullScreenAd::FullScreenAd(AdNetwork& network, const char* kind) : _network(network), _kind(kind) {
    _network.Register(*this);
}

FullScreenAd::~FullScreenAd() {
    // Stop comes first: the timer's callback captures this ad and the panel may still hold it as
    // its listener, so both must let go before the object is gone.
    Stop();
    _network.Unregister(*this);
}

void FullScreenAd::Load(const AdRequest& /*request*/, std::string_view unitId) {
    if (!_network.IsInitialized()) {
        Log::Warn("AdNetwork: the {} cannot load before the network is initialised", _kind);
        return;
    }
    // A loaded ad passes this check, so loading again gives it up and starts a fresh wait.
    if (_state == State::Loading || _state == State::Showing) {
        Log::Warn("AdNetwork: the {} is busy and cannot load now", _kind);
        return;
    }
    _unitId.assign(unitId);
    _state = State::Loading;
    _timer = _network.GetScheduler().Delay(
        _network.Settings().loadSeconds, [this] { FinishLoad(); }, SchedulerClock::Unscaled);
}

void FullScreenAd::FinishLoad() {
    _timer = {};
    ++_loadCount;
    // The count runs over this object's lifetime: with failedLoads at 2, its first and second
    // loads fail and the third succeeds.
    if (_loadCount <= _network.Settings().failedLoads) {
        _state = State::Idle;
        Log::Info("AdNetwork: no {} for \"{}\"", _kind, _unitId);
        Report(_failedToLoad);
        return;
    }
    _state = State::Loaded;
    Report(_loaded);
}

bool FullScreenAd::Show() {
    if (_state != State::Loaded) {
        Log::Warn("AdNetwork: the {} is not loaded and cannot show", _kind);
        return false;
    }
    _secondsLeft = _network.Settings().videoSeconds;
    // A refusal leaves the state at Loaded, so the same ad can be shown later without another
    // load.
    if (!_network.GetPanel().Open(*this, _secondsLeft)) {
        Log::Warn("AdNetwork: another ad is on screen; the {} waits", _kind);
        return false;
    }
    _state = State::Showing;
    _timer = _network.GetScheduler().Repeat(1.0, [this] { CountDown(); }, SchedulerClock::Unscaled);
    Report(_opening);
    Report(_started);
    return true;
}

// From 3 seconds the beats show 2, 1 and 0. The last one cancels the timer and reports the reward,
// while the state stays Showing until Stop runs.
void FullScreenAd::CountDown() {
    --_secondsLeft;
    _network.GetPanel().ShowSecondsLeft(_secondsLeft);
    if (_secondsLeft > 0) {
        return;
    }
    _network.GetScheduler().Cancel(_timer);
    _timer = {};
    Report(_rewarded);
}

void FullScreenAd::OnPanelCloseClicked() {
    // Cancelling the countdown here is what keeps an early close from earning the reward; the ad
    // is Idle afterwards and needs a new load.
    Stop();
    Report(_closed);
}

void FullScreenAd::OnPanelVideoClicked() {
    if (_secondsLeft > 0) {
        Report(_leavingApplication);
    }
}

void FullScreenAd::Stop() {
    _network.GetScheduler().Cancel(_timer);
    _timer = {};
    if (_state == State::Showing) {
        _network.GetPanel().Close();
    }
    _state = State::Idle;
}

void FullScreenAd::Report(Signal<>& event) {
    _network.Report(event);
}

}  // namespace gravetap::engine
