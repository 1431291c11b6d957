// Reads one pool entry.
#include "game/config/PoolObject.h"

namespace gravetap::config {

// Builds one pool entry from its JSON object, accepting both 0 and MaxCount itself as counts, and
// warns about leftover keys last.
PoolObject PoolObject::Read(const engine::ConfigReader& reader) {
    PoolObject entry;
    entry.poolObject = reader.ReadString("poolObject");
    if (entry.poolObject.empty()) {
        reader.Fail("poolObject", "a template name is required");
    }
    entry.count = reader.ReadIntInRange("count", 0, MaxCount);
    reader.WarnUnreadKeys();
    return entry;
}

}  // namespace gravetap::config
