// The Hand's window: its weapons from the collection (those past their blocked grade can be taken
// up) and the double-damage boost paid by a video, with the boost's time left while it runs.
#pragma once

#include <memory>
#include <vector>

#include "engine/scheduling/Scheduler.h"
#include "engine/signals/Connection.h"
#include "game/shared/AdType.h"
#include "game/ui/WindowBase.h"
#include "game/windows/ChangeWeaponItem.h"

namespace gravetap::engine {
class Localisation;
}

namespace gravetap::windows {

struct WindowFrame;
struct WindowServices;

class ChangeHandWindow final : public ui::WindowBase {
public:
    // The slots are created once, in the constructor, and reused on every show; this number also
    // sets how the rows share the container.
    static constexpr int ItemCount = 6;
    // Seconds between refreshes of the countdown label, which shows whole seconds.
    static constexpr double TickSeconds = 1.0;

    static ChangeHandWindow& Build(engine::Scene& scene, engine::Transform& windowsParent,
                                   engine::Scheduler& scheduler, const engine::Localisation& localisation);

    ChangeHandWindow(const WindowFrame& frame, engine::Scene& scene, engine::Scheduler& scheduler,
                     const engine::Localisation& localisation);
    ~ChangeHandWindow() override;

    void Inject(const WindowServices& services);

    // Holds all the slots, including those switched off for want of a weapon.
    [[nodiscard]] const std::vector<std::unique_ptr<ChangeWeaponItem>>& PuzzleItems() const noexcept {
        return _puzzleItems;
    }

protected:
    void OnGOEnable() override;
    void OnGODisable() override;
    void OnShowStart() override;
    void OnHideStart() override;

private:
    void OnPuzzleClick(const progression::PuzzleItem& item);
    void OnStartButton(engine::Button& button);
    void OnAdFinished(shared::AdType adType, bool isFinished);
    void OnCloseButton(engine::Button& button);
    void StartTimer();
    void StopTimer();
    void Tick();

    // Kept for the whole life of the window, because the destructor still cancels through it.
    engine::Scheduler& _scheduler;
    const engine::Localisation& _localisation;
    engine::TextLabel& _timerText;
    // Held by pointer, so a slot keeps its address when the vector grows; its click handler is
    // connected to that address.
    std::vector<std::unique_ptr<ChangeWeaponItem>> _puzzleItems;
    // Empty while no countdown is running; StopTimer resets it after cancelling.
    engine::ScheduleHandle _timerTask{};
    // Null until Inject. It is not owned and must outlive the window's use of it.
    const WindowServices* _services = nullptr;
    // The connections are declared last, so they are destroyed before the slots and the other
    // members their handlers use.
    engine::Connection _adFinished;
    engine::Connection _startClicked;
    engine::Connection _closeClicked;
};

}  // namespace gravetap::windows
