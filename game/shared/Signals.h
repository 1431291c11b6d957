// Every signal of the game, one class each, owned together so that subscribers can reach any of
// them by type: signals.Get<ProfileGoldChangedSignal>().
#pragma once

#include <memory>
#include <tuple>

#include "engine/signals/Signal.h"
#include "game/shared/AdType.h"
#include "game/shared/TimerType.h"
#include "game/shared/ZombieType.h"

namespace gravetap::bignum {
class InfInt;
}
namespace gravetap::zombies {
class Zombie;
class ZombieController;
}  // namespace gravetap::zombies
namespace gravetap::config {
struct UpgradeBalanceData;
}  // namespace gravetap::config


namespace gravetap::shared {

using bignum::InfInt;
using engine::Signal;

// clang-format off
class ZombieDiedSignal final               : public Signal<zombies::ZombieController&, zombies::Zombie&> {};
class StartNewWaveSignal final             : public Signal<> {};
/// Wave number, wave health, main zombie kind.
class WaveStartedSignal final              : public Signal<int, const InfInt&, shared::ZombieType> {};
class CharacterPurchasedSignal final       : public Signal<> {};
/// Zombie records still alive in all started waves.
class UpdateZombiesCountSignal final       : public Signal<int> {};
/// Zombie objects on the field.
class UpdateZombieObjectsCountSignal final : public Signal<int> {};
class ProfileGoldChangedSignal final       : public Signal<> {};
class ProfileMedalsChangedSignal final     : public Signal<> {};
class ProfileGasolineChangedSignal final   : public Signal<> {};
class ProfileAddGoldSignal final           : public Signal<const InfInt&> {};
class ProfileAddMedalsSignal final         : public Signal<const InfInt&> {};
class ProfileAddGasolineSignal final       : public Signal<int> {};
class TimerStartedSignal final             : public Signal<shared::TimerType> {};
class TimerEndedSignal final               : public Signal<shared::TimerType> {};
class UpgradePurchasedSignal final         : public Signal<const config::UpgradeBalanceData&> {};
/// Friend index.
class GetLikeSignal final                  : public Signal<int> {};
/// Whether the night is now active.
class NightActiveChangedSignal final       : public Signal<bool> {};
/// Tab index.
class TabChangedSignal final               : public Signal<int> {};
class WindowOpenedSignal final             : public Signal<> {};
class WindowClosedSignal final             : public Signal<> {};
class BoxCountChangedSingal final          : public Signal<> {};
class PuzzleUpgradedSignal final           : public Signal<> {};
/// Kind of the advertisement, whether it was watched to the end.
class RewardedAdFinishedSignal final       : public Signal<shared::AdType, bool> {};
class RewardedAdLoadFailedSignal final     : public Signal<> {};
class RewardedAdLoadSuccessSignal final    : public Signal<> {};
class RewardedAdStartedSignal final        : public Signal<> {};
class LanguageChangedSignal final          : public Signal<> {};
/// The notation, text size, palette or reduced flashing changed.
class DisplayChangedSignal final           : public Signal<> {};
// clang-format on

class Signals {
public:
    /// Declares every signal of the game; the composition root owns the result for the game's life.
    [[nodiscard]] static std::unique_ptr<Signals> BindAllSignals() { return std::unique_ptr<Signals>(new Signals()); }

    template <typename S>
    [[nodiscard]] S& Get() noexcept {
        return std::get<S>(_signals);
    }

    static constexpr std::size_t Count = 28;

private:
    Signals() = default;

    std::tuple<ZombieDiedSignal, StartNewWaveSignal, WaveStartedSignal, CharacterPurchasedSignal,
               UpdateZombiesCountSignal, UpdateZombieObjectsCountSignal, ProfileGoldChangedSignal,
               ProfileMedalsChangedSignal, ProfileGasolineChangedSignal, ProfileAddGoldSignal,
               ProfileAddMedalsSignal, ProfileAddGasolineSignal, TimerStartedSignal, TimerEndedSignal,
               UpgradePurchasedSignal, GetLikeSignal, NightActiveChangedSignal, TabChangedSignal,
               WindowOpenedSignal, WindowClosedSignal, BoxCountChangedSingal, PuzzleUpgradedSignal,
               RewardedAdFinishedSignal, RewardedAdLoadFailedSignal, RewardedAdLoadSuccessSignal,
               RewardedAdStartedSignal, LanguageChangedSignal, DisplayChangedSignal>
        _signals;

    static_assert(std::tuple_size_v<decltype(_signals)> == Count);
};

}  // namespace gravetap::shared
