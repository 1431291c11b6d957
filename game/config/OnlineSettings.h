// Where the game's online services are: the optional analytics collector, the social network's
// API, and how big the local analytics events file may grow. Read from online.json.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/config/ConfigReader.h"
#include "engine/http/HttpClient.h"

namespace gravetap::config {

struct OnlinePeerSettings {
    std::string address;          ///< "http(s)://host[:port]", nothing after the host
    float timeoutSeconds = 5.0F;  ///< longest wait for the connection and for the whole reply
    int maxReplyBytes = 1 << 20;  ///< larger replies are cut off and count as failed

    /// The HTTP client's settings for this peer.
    [[nodiscard]] engine::HttpClientSettings ClientSettings() const;

    [[nodiscard]] static OnlinePeerSettings Read(const engine::ConfigReader& reader);
};

struct OnlineSettings {
    bool analyticsCollectorEnabled = false;  ///< also send every analytics event to the collector
    OnlinePeerSettings analyticsCollector;
    std::string analyticsCollectorPath = "/events";  ///< where the collector takes events (POST)
    int analyticsFileMaxBytes = 1 << 20;  ///< the events file moves aside to "<name>.1" beyond this
    OnlinePeerSettings socialNetwork;     ///< the social network's API (used when the network is Facebook)
    std::string socialAppId;              ///< the application's id at the social network

    static constexpr const char* FileName = "online.json";

    /// Reads configFolder/online.json; throws engine::ConfigError naming the file and the field.
    [[nodiscard]] static OnlineSettings Load(const std::filesystem::path& configFolder);
    [[nodiscard]] static OnlineSettings Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
