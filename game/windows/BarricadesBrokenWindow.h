// The window of a lost wave: the backdrop darkens, the field is cleared and the waves rewind, the
// message pops in, and after a moment the window hides itself, rebuilds the barricades and (once the
// tutorial's death lesson is over) starts the next wave.
#pragma once

#include <optional>
#include <string_view>

#include "engine/tween/SequenceHandle.h"
#include "game/ui/MessageWindowTexts.h"
#include "game/ui/WindowBase.h"

namespace gravetap::engine {
class Localisation;
class TextLabel;
class TweenEngine;
}  // namespace gravetap::engine
namespace gravetap::shared {
class Signals;
}  // namespace gravetap::shared

namespace gravetap::world {
class MapData;
}  // namespace gravetap::world

namespace gravetap::waves {
class ZombieFactory;
class ZombieManager;
}  // namespace gravetap::waves
namespace gravetap::zombies {
class ZombieCollection;
}

namespace gravetap::combat {
class BarricadesController;
class IBarricadesBreakReset;
class IFakeHudInfo;
class ITutorialBarricades;
}  // namespace gravetap::combat

namespace gravetap::windows {

class BarricadesBrokenWindow final : public ui::WindowBase {
public:
    static constexpr std::string_view MessageTerm = "BarricadeBrokenWindowText";

    using Texts = ui::MessageWindowTexts;

    /// The services the window resets and reads; they exist only after the windows are in place, so
    /// they are injected later. The pointers may be null: no defenders, no tutorial (a finished one,
    /// the Death unlock present), no HUD to copy.
    struct Services {
        world::MapData& mapData;
        combat::IBarricadesBreakReset* characterCollection;
        waves::ZombieManager& zombieManager;
        /// The lost wave's zombies not placed yet would walk into the replayed one; it drops them.
        waves::ZombieFactory& spawner;
        zombies::ZombieCollection& zombieCollection;
        combat::BarricadesController& barricades;
        combat::ITutorialBarricades* tutorial;
        combat::IFakeHudInfo* mainUI;
    };

    BarricadesBrokenWindow(const ui::WindowParts& parts, const Texts& texts, engine::TweenEngine& tweens,
                           const engine::Localisation& localisation, shared::Signals& signals) noexcept;
    ~BarricadesBrokenWindow() override;

    void Inject(const Services& services) noexcept;

    [[nodiscard]] ui::WindowRole Role() const noexcept override { return ui::WindowRole::BarricadesBroken; }
    /// Waves the last break took the player back, as the message shows it.
    [[nodiscard]] int WavesRewind() const noexcept { return _wavesRewind; }

protected:
    void OnShowStart() override;
    void OnShowEnd() override;
    void OnHideStart() override;
    void OnHideEnd() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

private:
    [[nodiscard]] bool IsDeathUnlocked() const;
    /// The break's resets in their order: map, defenders, waves, zombies; returns the waves lost.
    int ResetField();
    void StartPanelRoutine();
    void StopPanelRoutine();

    Texts _texts;
    engine::TweenEngine& _tweens;
    const engine::Localisation& _localisation;
    shared::Signals& _signals;
    std::optional<Services> _services;
    int _wavesRewind = 0;
    engine::SequenceHandle _panelRoutine;
};

}  // namespace gravetap::windows
