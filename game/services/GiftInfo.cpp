// The shares are of the amounts at the moment of opening; the profile's own values stay untouched
// until it adds the copy.
#include "game/services/GiftInfo.h"

#include "engine/random/IRandom.h"
#include "game/bignum/InfInt.h"
#include "game/config/SocialSetting.h"
#include "game/save/ProfileManager.h"

namespace gravetap::services {

void GiftInfo::GetGiftContent(const config::SocialSetting& settings, save::ProfileManager& profile,
                              engine::IRandom& random) {
    const float v = random.Value();
    if (v < settings.gasolineProbability) {
        profile.AddGasoline(settings.gasolineCount);
    } else if (v < settings.gasolineProbability + settings.medalsProbability) {
        bignum::InfInt medals(profile.Medals());
        medals.MultiplyInPercents(settings.medalsPercent);
        profile.AddMedals(medals);
    } else {
        bignum::InfInt gold(profile.Gold());
        gold.MultiplyInPercents(settings.goldPercent);
        profile.AddGold(gold);
    }
}

}  // namespace gravetap::services
