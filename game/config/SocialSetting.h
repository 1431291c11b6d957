// The social connection and what it gives: invitations, the likes boost and the rewards of gifts.
// A gift's kind is drawn from bands of [0, 1]: gasoline first, then medals, gold takes the rest.
#pragma once

#include <string>

#include "engine/config/ConfigReader.h"
#include "engine/time/TimeSpan.h"
#include "game/shared/SocialNetworkType.h"

namespace gravetap::config {

struct SocialSetting {
    /// which connection is built
    shared::SocialNetworkType socialNetworkType = shared::SocialNetworkType::None;
    std::string facebookAppLink;       ///< link sent with an invitation
    int batchRequestLimit = 1;         ///< most requests fetched or deleted in one batch
    float boxProbability = 0.0F;       ///< kept for the data's sake; nothing reads it
    float gasolineProbability = 0.0F;  ///< width of the gasoline band of a gift draw
    float medalsProbability = 0.0F;    ///< width of the medal band of a gift draw
    float goldProbability = 0.0F;      ///< kept for the data's sake; gold is the remainder of the draw
    int boxCount = 0;                  ///< boxes of a box gift; no gift draw gives boxes yet
    int gasolineCount = 0;             ///< gasoline of a gasoline gift
    int medalsPercent = 0;             ///< percent of the current medals a medal gift gives
    int goldPercent = 0;               ///< percent of the current gold a gold gift gives
    int likesDuration = 0;             ///< days of the likes boost

    [[nodiscard]] engine::TimeSpan GetLikesTime() const;

    [[nodiscard]] static SocialSetting Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
