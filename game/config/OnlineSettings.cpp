// Reads online.json; an address the client could not use is a configuration error at start, not
// a failed request at every event.
#include "game/config/OnlineSettings.h"

namespace gravetap::config {

// Turns the online settings JSON into checked values and, on request, into what the HTTP client
// takes. Load opens the file and passes the reader to OnlineSettings::Read, which hands each
// peer's child object to OnlinePeerSettings::Read. Each reader warns about leftover keys only
// after its own last read, since a key not yet asked for counts as unread. ClientSettings relies
// on the ranges checked during reading.
OnlinePeerSettings OnlinePeerSettings::Read(const engine::ConfigReader& reader) {
    // Longer waits than this would keep a quitting game waiting on a dead peer.
    constexpr float LongestTimeout = 60.0F;
    OnlinePeerSettings settings;
    settings.address = reader.ReadString("address");
    if (!engine::IsPlainBaseAddress(settings.address)) {
        reader.Fail("address", "expected \"http://host[:port]\" or \"https://host[:port]\", found \"" +
                                   settings.address + "\"");
    }
    settings.timeoutSeconds = reader.ReadFloatInRange("timeoutSeconds", 0.01F, LongestTimeout);
    settings.maxReplyBytes = reader.ReadIntAtLeast("maxReplyBytes", 1);
    reader.WarnUnreadKeys();
    return settings;
}

engine::HttpClientSettings OnlinePeerSettings::ClientSettings() const {
    // Read keeps maxReplyBytes at 1 or more, so the cast to an unsigned size cannot wrap; a
    // negative number set by hand would become a huge limit.
    return {.baseAddress = address,
            .timeoutSeconds = static_cast<double>(timeoutSeconds),
            .maxReplyBytes = static_cast<std::size_t>(maxReplyBytes)};
}

OnlineSettings OnlineSettings::Load(const std::filesystem::path& configFolder) {
    return Read(engine::ConfigReader::FromFile(configFolder / FileName));
}

OnlineSettings OnlineSettings::Read(const engine::ConfigReader& reader) {
    OnlineSettings settings;
    settings.analyticsCollectorEnabled = reader.ReadBool("analyticsCollectorEnabled");
    // Read whatever analyticsCollectorEnabled says, so a switched-off collector still needs an
    // address that passes the check.
    settings.analyticsCollector = OnlinePeerSettings::Read(reader.Child("analyticsCollector"));
    settings.analyticsCollectorPath = reader.ReadString("analyticsCollectorPath");
    if (!settings.analyticsCollectorPath.starts_with('/')) {
        reader.Fail("analyticsCollectorPath", "expected a path starting with '/'");
    }
    settings.analyticsFileMaxBytes = reader.ReadIntAtLeast("analyticsFileMaxBytes", 1024);
    settings.socialNetwork = OnlinePeerSettings::Read(reader.Child("socialNetwork"));
    settings.socialAppId = reader.ReadString("socialAppId");
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::config
