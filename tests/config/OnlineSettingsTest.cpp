// The shipped online.json, and broken copies of it: each fault stops the start naming the file and
// the field, so that a bad address is never found one failed request at a time.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/ShippedData.h"
#include "engine/config/ConfigError.h"
#include "engine/files/Files.h"
#include "game/config/OnlineSettings.h"

namespace gravetap::config {
namespace {

using Json = nlohmann::json;

// A new document for each call, so the faults of the table below never add up.
Json Shipped() {
    return Json::parse(*engine::Files::ReadAll(app::ShippedDataDir() / "config" / OnlineSettings::FileName));
}

TEST(OnlineSettings, TheShippedFileKeepsTheCollectorOffAndReadsWhole) {
    // Load is given the folder and finds the file by FileName.
    const OnlineSettings settings = OnlineSettings::Load(app::ShippedDataDir() / "config");
    EXPECT_FALSE(settings.analyticsCollectorEnabled);
    EXPECT_EQ(settings.analyticsCollectorPath, "/events");
    EXPECT_EQ(settings.socialNetwork.address, "https://graph.facebook.com");
    // The address, timeout and reply limit have to pass unchanged from the file into the settings
    // of the HTTP client. The limit is 1024 * 1024 = 1048576 bytes.
    const engine::HttpClientSettings client = settings.socialNetwork.ClientSettings();
    EXPECT_EQ(client.baseAddress, "https://graph.facebook.com");
    EXPECT_DOUBLE_EQ(client.timeoutSeconds, 10.0);
    EXPECT_EQ(client.maxReplyBytes, 1048576U);
}

TEST(OnlineSettings, AFaultNamesItsField) {
    struct FaultCase {
        std::function<void(Json&)> spoil;
        const char* field;
    };
    // The collector is off in the shipped file, yet its bad addresses must still be refused, so
    // the check does not wait for the switch. The timeout is tried at 0 and at 600, either side of
    // the shipped 10 seconds. The path "events" lacks only the leading slash of the shipped
    // "/events".
    const std::vector<FaultCase> cases{
        {[](Json& j) { j["socialNetwork"]["address"] = "https://graph.example/v2"; },
         "socialNetwork.address"},
        {[](Json& j) { j["analyticsCollector"]["address"] = "ftp://collector"; },
         "analyticsCollector.address"},
        {[](Json& j) { j["analyticsCollector"]["address"] = "http://user@host"; },
         "analyticsCollector.address"},
        {[](Json& j) { j["socialNetwork"]["timeoutSeconds"] = 0; }, "socialNetwork.timeoutSeconds"},
        {[](Json& j) { j["socialNetwork"]["timeoutSeconds"] = 600; }, "socialNetwork.timeoutSeconds"},
        {[](Json& j) { j["socialNetwork"]["maxReplyBytes"] = 0; }, "socialNetwork.maxReplyBytes"},
        {[](Json& j) { j["analyticsCollectorPath"] = "events"; }, "analyticsCollectorPath"},
        {[](Json& j) { j["analyticsFileMaxBytes"] = 10; }, "analyticsFileMaxBytes"},
        {[](Json& j) { j["analyticsCollectorEnabled"] = "yes"; }, "analyticsCollectorEnabled"},
        {[](Json& j) { j.erase("socialAppId"); }, "socialAppId"},
    };
    for (const FaultCase& c : cases) {
        // Everything but the one spoiled value is as shipped, so the field reported can only come
        // from that change.
        Json document = Shipped();
        c.spoil(document);
        try {
            (void)OnlineSettings::Read(engine::ConfigReader::FromText(document.dump(), "online.json"));
            // Does not end the test, so the later cases still run; the field in the text tells
            // which one got through.
            ADD_FAILURE() << c.field << ": accepted";
        } catch (const engine::ConfigError& error) {
            // The name handed to FromText comes back unchanged as the file of the error.
            EXPECT_EQ(error.File(), "online.json") << c.field;
            EXPECT_EQ(error.Field(), c.field) << error.what();
        }
    }
}

}  // namespace
}  // namespace gravetap::config
