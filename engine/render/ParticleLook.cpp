// Reads a particle look, refusing values that would make a system emit nothing it could show or
// divide by a zero lifetime.
#include "engine/render/ParticleLook.h"

#include <string>

#include "engine/config/ConfigVectors.h"

namespace gravetap::engine {

ParticleLook ParticleLook::Read(const ConfigReader& reader) {
    ParticleLook look;
    look.maxParticles = reader.ReadIntInRange("maxParticles", 1, MaxParticles);
    look.burstCount = reader.ReadIntInRange("burstCount", 0, MaxParticles);
    look.emissionRate = reader.ReadFloatAtLeast("emissionRate", 0.0F);
    // The floor is above zero because the lifetime is used as a divisor.
    look.lifetime = reader.ReadFloatAtLeast("lifetime", 0.001F);
    look.speedMin = reader.ReadFloatAtLeast("speedMin", 0.0F);
    // The minimum just read is the floor here, so speedMin must be read first: with a speedMin of
    // 3, a speedMax of 2 is out of range and 3 is the least allowed.
    look.speedMax = reader.ReadFloatAtLeast("speedMax", look.speedMin);
    look.spreadAngle = reader.ReadFloatInRange("spreadAngle", 0.0F, 180.0F);
    look.emitRadius = reader.ReadFloatAtLeast("emitRadius", 0.0F);
    // The one number without bounds: either sign is accepted.
    look.gravity = reader.ReadFloat("gravity");
    look.startSize = reader.ReadFloatAtLeast("startSize", 0.0F);
    look.endSize = reader.ReadFloatAtLeast("endSize", 0.0F);
    look.startColour = ReadColour(reader, "startColour");
    look.endColour = ReadColour(reader, "endColour");
    look.startAlpha = reader.ReadFloatInRange("startAlpha", 0.0F, 1.0F);
    look.endAlpha = reader.ReadFloatInRange("endAlpha", 0.0F, 1.0F);
    // Has to follow the last read, since a key read after it would still count as unread.
    reader.WarnUnreadKeys();
    return look;
}

// Looks keep the order of the array, so an index into the result is also the index in the config.
// An array of size zero gives an empty vector.
std::vector<ParticleLook> ParticleLook::ReadAll(const ConfigReader& reader, std::string_view key) {
    std::vector<ParticleLook> looks;
    const std::size_t count = reader.ArraySize(key);
    looks.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        looks.push_back(Read(reader.Item(key, index)));
    }
    return looks;
}

}  // namespace gravetap::engine
