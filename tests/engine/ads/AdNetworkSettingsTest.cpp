// The ad network's authored settings: the shipped file reads, and a value the network cannot run
// with stops the start naming the file and the field.
#include "engine/ads/AdNetworkSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "app/ShippedData.h"
#include "engine/config/ConfigError.h"

namespace gravetap::engine {
namespace {

// Loads the shipped settings from the config directory and checks their ranges, then gives short
// JSON texts to the reader and expects a ConfigError for each. The texts come from memory, and the
// path passed with them serves as the name the message must carry.
TEST(AdNetworkSettings, TheShippedFileReads) {
    const AdNetworkSettings settings = AdNetworkSettings::Load(app::ShippedDataDir() / "config");
    EXPECT_GE(settings.videoSeconds, 1);
    EXPECT_GE(settings.loadSeconds, 0.0F);
    EXPECT_EQ(settings.failedLoads, 0) << "the shipped network never fails a load";
}

TEST(AdNetworkSettings, ValuesTheNetworkCannotRunWithNameTheField) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Each row spoils one field and keeps the others valid, so the message can only be about that
    // field. The rows cover zero, a fraction, negative numbers, a wrong type and a missing field.
    const Case cases[] = {
        {R"({"videoSeconds": 0, "loadSeconds": 1.0, "failedLoads": 0})", "videoSeconds"},
        {R"({"videoSeconds": 2.5, "loadSeconds": 1.0, "failedLoads": 0})", "videoSeconds"},
        {R"({"videoSeconds": 5, "loadSeconds": -1.0, "failedLoads": 0})", "loadSeconds"},
        {R"({"videoSeconds": 5, "loadSeconds": 1.0, "failedLoads": -1})", "failedLoads"},
        {R"({"videoSeconds": 5, "loadSeconds": 1.0, "failedLoads": "none"})", "failedLoads"},
        {R"({"videoSeconds": 5, "failedLoads": 0})", "loadSeconds"},
    };
    for (const Case& c : cases) {
        try {
            (void)AdNetworkSettings::Read(ConfigReader::FromText(c.text, "data/config/adnetwork.json"));
            // Reached only if Read returns without throwing. The failure is recorded without
            // leaving the loop, so the remaining rows still run.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const ConfigError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("data/config/adnetwork.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace gravetap::engine
