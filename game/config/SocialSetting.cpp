// Reads the social settings; a batch limit below one would never send a batch.
#include "game/config/SocialSetting.h"

namespace gravetap::config {

// Fills the social settings from one JSON object, checking each number against its own range, and
// converts the likes boost from whole days to a time span. A likesDuration of 0 is accepted and
// gives an empty span.
engine::TimeSpan SocialSetting::GetLikesTime() const {
    return engine::TimeSpan::FromDays(likesDuration);
}

SocialSetting SocialSetting::Read(const engine::ConfigReader& reader) {
    SocialSetting settings;
    settings.socialNetworkType = reader.ReadEnum<shared::SocialNetworkType>("socialNetworkType");
    settings.facebookAppLink = reader.ReadString("facebookAppLink");
    settings.batchRequestLimit = reader.ReadIntAtLeast("batchRequestLimit", 1);
    settings.boxProbability = reader.ReadFloatInRange("boxProbability", 0.0F, 1.0F);
    settings.gasolineProbability = reader.ReadFloatInRange("gasolineProbability", 0.0F, 1.0F);
    settings.medalsProbability = reader.ReadFloatInRange("medalsProbability", 0.0F, 1.0F);
    // Range-checked like the others, though it does not shape the draw: gasoline at 0.5 and medals
    // at 0.3 leave gold 0.2, whatever is written here.
    settings.goldProbability = reader.ReadFloatInRange("goldProbability", 0.0F, 1.0F);
    settings.boxCount = reader.ReadIntAtLeast("boxCount", 0);
    settings.gasolineCount = reader.ReadIntAtLeast("gasolineCount", 0);
    // Percentages have no upper limit, so 150 is valid.
    settings.medalsPercent = reader.ReadIntAtLeast("medalsPercent", 0);
    settings.goldPercent = reader.ReadIntAtLeast("goldPercent", 0);
    settings.likesDuration = reader.ReadIntAtLeast("likesDuration", 0);
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::config
