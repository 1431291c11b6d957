// The time away as the return window writes it, in the shipped languages.
#include <gtest/gtest.h>

#include <string>

#include "app/ShippedData.h"
#include "engine/localisation/Localisation.h"
#include "engine/time/TimeSpan.h"
#include "game/config/OfflineAndTimeTravelSettings.h"
#include "game/windows/AwaySpanText.h"

namespace gravetap::windows {
namespace {

using engine::TimeSpan;

// Feeds tables of spans to AwaySpanText and compares what it returns with the exact string, first
// with a localisation loaded without naming a language, then with German and Spanish named. Both
// tests read the shipped i18n folder, so a changed unit word there fails them just as a changed
// rule in the code does.
TimeSpan Seconds(double seconds) {
    return TimeSpan::FromSeconds(seconds);
}

TEST(AwaySpanText, ShowsTheTwoLargestUnitsThatCount) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Fractions are cut, not rounded: 59.9 gives 59 s. The second unit is the one directly below
    // the first and drops out at zero, so 86400 + 1800 s gives 1 day, not 1 day 30 min. The
    // MaxOfflineSpan row ties the default settings to this text: it holds for at least 72 and
    // under 73 hours.
    const Case cases[] = {
        {TimeSpan::Zero(), "0 s"},
        {Seconds(-90), "0 s"},
        {Seconds(0.4), "0 s"},
        {Seconds(59), "59 s"},
        {Seconds(59.9), "59 s"},
        {Seconds(60), "1 min"},
        {Seconds(61), "1 min"},
        {Seconds(59 * 60 + 59), "59 min"},
        {TimeSpan::FromHours(1), "1 h"},
        {Seconds(3600 + 60), "1 h 1 min"},
        {Seconds(2 * 3600 + 15 * 60 + 30), "2 h 15 min"},
        {Seconds(23 * 3600 + 59 * 60 + 59), "23 h 59 min"},
        {TimeSpan::FromDays(1), "1 day"},
        {Seconds(86400 + 30 * 60), "1 day"},
        {Seconds(86400 + 3600), "1 day 1 h"},
        {Seconds(3 * 86400 + 4 * 3600 + 59 * 60), "3 days 4 h"},
        {config::OfflineAndTimeTravelSettings{}.MaxOfflineSpan(), "3 days"},
        {TimeSpan::FromDays(400), "400 days"},
    };
    const engine::Localisation english = engine::Localisation::Load(app::ShippedDataDir() / "i18n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AwaySpanText(c.span, english), c.text);
    }
}

TEST(AwaySpanText, SpeaksTheGamesLanguage) {
    struct Case {
        const char* language;
        TimeSpan span;
        const char* text;
    };
    const Case cases[] = {
        {"German", Seconds(3 * 86400 + 4 * 3600), "3 Tage 4 Std."},
        {"German", Seconds(86400), "1 Tag"},
        {"German", Seconds(2 * 3600 + 15 * 60), "2 Std. 15 Min."},
        {"Spanish", Seconds(86400 + 3600), "1 día 1 h"},
        {"Spanish", Seconds(2 * 86400), "2 días"},
        {"Spanish", Seconds(45), "45 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Loaded anew for each row, since the rows differ in language.
        const engine::Localisation localisation =
            engine::Localisation::Load(app::ShippedDataDir() / "i18n", c.language);
        EXPECT_EQ(AwaySpanText(c.span, localisation), c.text);
    }
}

}  // namespace
}  // namespace gravetap::windows
