// What the network's two kinds of ad share: loading for an authored time, showing in the panel for
// the video's length, and reporting every event from the network's worker thread. The rewarded
// video and the interstitial each make public the events and operations of their kind.
#pragma once

#include <string>
#include <string_view>

#include "engine/ads/AdPanel.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/signals/Signal.h"

namespace gravetap::engine {

class AdNetwork;
struct AdRequest;

class FullScreenAd : private AdPanel::IListener {
public:
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    [[nodiscard]] bool IsLoaded() const noexcept { return _state == State::Loaded; }
    [[nodiscard]] bool IsShowing() const noexcept { return _state == State::Showing; }
    /// Opens the panel and plays the loaded ad; false (logged) when none is loaded or the panel is
    /// taken by another ad.
    bool Show();

protected:
    /// `kind` names the ad in the log. The network must outlive the ad.
    FullScreenAd(AdNetwork& network, const char* kind);
    virtual ~FullScreenAd();

    /// Starts a load that ends, after the authored time, in loaded or failed to load. Refused
    /// (logged) before the network is initialised and while a load runs or the ad shows.
    void Load(const AdRequest& request, std::string_view unitId);

    // Every event is raised on the network's worker thread.
    [[nodiscard]] Signal<>& Loaded() noexcept { return _loaded; }
    [[nodiscard]] Signal<>& FailedToLoad() noexcept { return _failedToLoad; }
    [[nodiscard]] Signal<>& Opening() noexcept { return _opening; }
    [[nodiscard]] Signal<>& Started() noexcept { return _started; }
    /// The video was watched to its end.
    [[nodiscard]] Signal<>& Rewarded() noexcept { return _rewarded; }
    /// The player touched the video to visit the advertiser.
    [[nodiscard]] Signal<>& LeavingApplication() noexcept { return _leavingApplication; }
    [[nodiscard]] Signal<>& Closed() noexcept { return _closed; }

private:
    friend class AdNetwork;
    enum class State { Idle, Loading, Loaded, Showing };

    void FinishLoad();
    void CountDown();
    void OnPanelCloseClicked() override;
    void OnPanelVideoClicked() override;
    /// Ends a load or a show without events: the network shuts down.
    void Stop();
    void Report(Signal<>& event);

    AdNetwork& _network;
    const char* _kind;
    State _state = State::Idle;
    std::string _unitId;
    int _loadCount = 0;
    int _secondsLeft = 0;
    ScheduleHandle _timer;
    Signal<> _loaded;
    Signal<> _failedToLoad;
    Signal<> _opening;
    Signal<> _started;
    Signal<> _rewarded;
    Signal<> _leavingApplication;
    Signal<> _closed;
};

}  // namespace gravetap::engine
