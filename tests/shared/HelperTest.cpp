// The toolbox behaviours saves, countdowns, the spawn layout, the mixer and the report mail rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "game/shared/Character.h"
#include "game/shared/DamageType.h"
#include "game/shared/Helper.h"
#include "game/shared/TimerType.h"
#include "tests/support/TempFolder.h"

namespace gravetap::shared {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// ---- time form of the saves ----

TEST(Helper, UnixMillisecondsRoundTripAcrossTheWholeCalendar) {
    // Covers both sides of the epoch, a value just under one second, an ordinary date and both
    // ends of the calendar. A conversion that overflows or mishandles negative numbers shows up at
    // the edges.
    const std::int64_t cases[] = {
        0,
        1,
        -1,
        999,
        1'709'209'815'250,
        -62'135'596'800'000,  // 0001-01-01
        253'402'300'799'999,  // 9999-12-31 23:59:59.999
    };
    for (const std::int64_t milliseconds : cases) {
        EXPECT_EQ(shared::Helper::ToUnixTimeMs(shared::Helper::FromUnixTimeMs(milliseconds)), milliseconds) << milliseconds;
    }
}

// Pins the conversions to calendar dates. The round trip above cannot do this, because an epoch
// wrong by the same amount in both directions would cancel out.
TEST(Helper, UnixMillisecondsCountFromTheEpochInUtc) {
    EXPECT_EQ(shared::Helper::FromUnixTimeMs(0), shared::Helper::Epoch);
    EXPECT_EQ(shared::Helper::Epoch, DateTime::FromCalendar(1970, 1, 1));
    // A leap day with a time and 250 milliseconds, so an error in the month lengths or a lost
    // fraction changes the number.
    EXPECT_EQ(shared::Helper::ToUnixTimeMs(DateTime::FromCalendar(2024, 2, 29, 12, 30, 15, 250)), 1'709'209'815'250);
    EXPECT_EQ(shared::Helper::FromUnixTimeMs(1'709'209'815'250),
              DateTime::FromCalendar(2024, 2, 29, 12, 30, 15, 250));
}

TEST(Helper, UnixMillisecondsDropTheSubMillisecondTicksTowardZero) {
    // One tick short of a full millisecond, the largest remainder that must vanish.
    const std::int64_t almostOneMillisecond = TimeSpan::TicksPerMillisecond - 1;
    EXPECT_EQ(shared::Helper::ToUnixTimeMs(DateTime(DateTime::UnixEpochTicks + almostOneMillisecond)), 0);
    // Before the epoch, truncation and rounding down differ: rounding down would give -1 here,
    // truncation toward zero gives 0.
    EXPECT_EQ(shared::Helper::ToUnixTimeMs(DateTime(DateTime::UnixEpochTicks - almostOneMillisecond)), 0);
    EXPECT_EQ(
        shared::Helper::ToUnixTimeMs(DateTime(DateTime::UnixEpochTicks + 3 * TimeSpan::TicksPerMillisecond + 1)), 3);
}

// ---- countdown text ----

TEST(Helper, CountdownTextFoldsDaysIntoHoursAndPadsToTwoDigits) {
    struct Case {
        TimeSpan span;
        const char* shown;
    };
    // Hours are the largest unit and do not wrap at 24. For example 26 * 3600 + 5 * 60 + 3 is
    // 93,903 seconds and shows as 26:05:03, and 100 hours simply takes a third digit.
    const Case cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan::FromSeconds(26 * 3600 + 5 * 60 + 3), "26:05:03"},
        {TimeSpan::FromHours(100), "100:00:00"},
        {TimeSpan::FromDays(1) + TimeSpan::FromSeconds(1), "24:00:01"},
        {TimeSpan::FromSeconds(9 * 60 + 7), "00:09:07"},
        // Fractions of a second never round up: a countdown shows 59 until the minute is over.
        {TimeSpan::FromMilliseconds(59'999), "00:00:59"},
    };
    for (const auto& [span, shown] : cases) {
        EXPECT_EQ(shared::Helper::TimeSpanToHHMMSS(span), shown) << span.Ticks();
    }
}

// A countdown whose end has passed is clamped to zero. Without that, -3723 seconds, which is
// 1:02:03 ago, would put negative parts into the text.
TEST(Helper, CountdownTextOfAnEndAlreadyPassedShowsZero) {
    for (const TimeSpan span :
         {TimeSpan::FromMilliseconds(-1), TimeSpan::FromSeconds(-3723), TimeSpan::FromDays(-2)}) {
        EXPECT_EQ(shared::Helper::TimeSpanToHHMMSS(span), "00:00:00") << span.Ticks();
    }
}

// ---- tolerant enumeration parsing ----

TEST(Helper, ParseEnumReadsNamesAndNumbersAndFallsBackToTheDefault) {
    using shared::TimerType;
    struct Case {
        const char* text;
        bool ignoreCase;
        TimerType expected;
    };
    // Surrounding blanks are ignored and "2" is read as the number of Night. The whole text has to
    // match: "Tank2" does not count as Tank with something left over, and the empty text gives the
    // default as well. "tank" matches or falls back depending on ignoreCase alone.
    const Case cases[] = {
        {"tank", true, TimerType::Tank},      {"TANK", true, TimerType::Tank},
        {"Tank", false, TimerType::Tank},     {"tank", false, TimerType::Unknown},
        {"HandDD", false, TimerType::HandDD}, {" Likes ", false, TimerType::Likes},
        {"2", false, TimerType::Night},       {"", true, TimerType::Unknown},
        {"Tnak", true, TimerType::Unknown},   {"Tank2", true, TimerType::Unknown},
    };
    for (const auto& [text, ignoreCase, expected] : cases) {
        EXPECT_EQ(shared::Helper::ParseEnum(text, TimerType::Unknown, ignoreCase), expected)
            << '"' << text << "\" ignoreCase=" << ignoreCase;
    }
}

TEST(Helper, ParseEnumUsesTheDefaultTheCallerChose) {
    // A default other than Unknown shows that the fallback comes from the argument and is not
    // built in.
    EXPECT_EQ(shared::Helper::ParseEnum("Wolf", shared::Character::Hand, true), shared::Character::Hand);
    // A name that does parse must win over the default, here with its case ignored.
    EXPECT_EQ(shared::Helper::ParseEnum("racoon", shared::Character::Hand, true), shared::Character::Racoon);
}

TEST(Helper, ParseEnumCombinesFlagNames) {
    using shared::DamageType;
    const auto acidAndFire = static_cast<DamageType>(static_cast<std::int32_t>(DamageType::Acid) |
                                                     static_cast<std::int32_t>(DamageType::Fire));
    EXPECT_EQ(shared::Helper::ParseEnum("Acid, Fire", DamageType::None, false), acidAndFire);
    // One unknown name rejects the whole list. The result is the default, not the Acid that was
    // read before it.
    EXPECT_EQ(shared::Helper::ParseEnum("Acid, Lava", DamageType::None, false), DamageType::None);
}

// ---- list serialisation ----

class SavedNumber final : public shared::ISavableObject {
public:
    explicit SavedNumber(int number) : _number(number) {}
    // The inner braces form a key and value pair, which nlohmann::json turns into an object, so
    // SavedNumber(3) becomes {"number": 3}.
    [[nodiscard]] nlohmann::json Serialize() const override { return {{"number", _number}}; }
    // at() throws when the key is missing, so an incomplete object is not silently read as zero.
    void Deserialize(const nlohmann::json& saved) override { _number = saved.at("number").get<int>(); }

private:
    int _number;
};

// Runs the same three items through five kinds of holder and expects the same array. The items are
// values, unique pointers, shared pointers to the interface, raw pointers and reference wrappers.
TEST(Helper, SerializeListKeepsTheListOrderWhateverHoldsTheItems) {
    // The order 3, 1, 2 is neither ascending nor descending, so sorting or reversing the list
    // would be noticed.
    const nlohmann::json expected = nlohmann::json::parse(R"([{"number": 3}, {"number": 1}, {"number": 2}])");

    const std::vector<SavedNumber> values{SavedNumber(3), SavedNumber(1), SavedNumber(2)};
    EXPECT_EQ(shared::Helper::SerializeList(values), expected);

    std::vector<std::unique_ptr<SavedNumber>> owned;
    // Filled in a loop because a unique_ptr cannot be copied out of a braced initialiser list.
    for (const int number : {3, 1, 2}) {
        owned.push_back(std::make_unique<SavedNumber>(number));
    }
    EXPECT_EQ(shared::Helper::SerializeList(owned), expected);

    // The elements are typed as the interface, so the result depends on the virtual Serialize. The
    // variable has the same name as the namespace, but lookup before :: ignores variables, so
    // shared::Helper below still finds the class.
    const std::vector<std::shared_ptr<shared::ISavableObject>> shared{
        std::make_shared<SavedNumber>(3), std::make_shared<SavedNumber>(1), std::make_shared<SavedNumber>(2)};
    EXPECT_EQ(shared::Helper::SerializeList(shared), expected);

    // These pointers, like the references further down, point into values, which must therefore
    // stay alive and not reallocate until the test ends.
    const std::vector<const shared::ISavableObject*> borrowed{&values[0], &values[1], &values[2]};
    EXPECT_EQ(shared::Helper::SerializeList(borrowed), expected);

    const std::vector<std::reference_wrapper<const SavedNumber>> references{values[0], values[1], values[2]};
    EXPECT_EQ(shared::Helper::SerializeList(references), expected);
}

TEST(Helper, SerializeListOfNothingIsAnEmptyArray) {
    const nlohmann::json list = shared::Helper::SerializeList(std::vector<SavedNumber>{});
    // A default-built nlohmann::json is null, not an array. An empty list has to be made an array
    // explicitly, or it would be written as null.
    EXPECT_TRUE(list.is_array());
    EXPECT_EQ(list.dump(), "[]");
}

// ---- save folder ----

TEST(Helper, SaveFilesLiveInTheDataFolderWhichIsRecreatedWhenAskedFor) {
    tests::TempFolder root;
    const engine::PersistentStorage storage(root.Path() / "persistent");

    // Asking for the path also creates the folder, including its missing parent.
    const std::filesystem::path folder = shared::Helper::SavesDirectoryPath(storage);
    EXPECT_EQ(folder, root.Path() / "persistent" / "data");
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // Removes the parent along with the data folder, so the next call has to build both levels
    // again.
    std::filesystem::remove_all(root.Path() / "persistent");
    const std::filesystem::path file = shared::Helper::GetSaveFilePath(storage, "profile.json");
    // Compared as text so that the forward slash before the file name is checked too; comparing
    // paths would accept either separator on Windows.
    EXPECT_EQ(file.string(), (root.Path() / "persistent" / "data").string() + "/profile.json");
    EXPECT_TRUE(std::filesystem::is_directory(file.parent_path()));
}

// ---- screen shape and volume ----

TEST(Helper, CalculateFactorPicksTheTallLayoutFor916AndTallerScreens) {
    struct Case {
        float factor;
        bool tall;
    };
    // The factor is width over height: 9 / 16 is 0.5625. The answer does not flip at a single
    // threshold: 0.5499 is tall, 0.55 is not, 0.5625 is tall again and 0.57 is not. Replacing the
    // bands with one comparison would break some of these cases.
    const Case cases[] = {
        {0.75f, false},                                     // 3:4 tablet
        {0.5625f, true},                                    // 9:16
        {0.462f, true},                                     // a tall phone
        {0.6f, false},                                      // 3:5
        {0.55f, false},                                     // the gap between the tall phones and 9:16
        {0.5499f, true}, {0.57f, false}, {0.7495f, false},  // just inside the 3:4 band
        {1.0f, false},
    };
    for (const auto& [factor, tall] : cases) {
        EXPECT_EQ(shared::Helper::CalculateFactor(factor), tall) << factor;
    }
}

TEST(Helper, LinearVolumeToDecibelsSilencesLevelsNotAboveZero) {
    struct Case {
        float linear;
        float decibels;
    };
    // Positive levels follow 20 * log10(level): 0.1 gives -20 and 10 gives +20. The logarithm of
    // zero is minus infinity and that of a negative level is undefined, so both get the floor of
    // -80. NaN compares false with everything, so a guard written as "level <= 0" would let it
    // through.
    const Case cases[] = {
        {1.0f, 0.0f},
        {0.1f, -20.0f},
        {0.5f, -6.0206f},
        {10.0f, 20.0f},
        {0.0f, -80.0f},
        {-0.5f, -80.0f},
        {std::numeric_limits<float>::quiet_NaN(), -80.0f},
    };
    for (const auto& [linear, decibels] : cases) {
        // The tolerance absorbs float rounding and the four decimals to which -6.0206 is written.
        EXPECT_NEAR(shared::Helper::ConvertLinearToDecibels(linear), decibels, 1e-4f) << linear;
    }
}

// ---- URL escaping ----

TEST(Helper, EscapeUrlKeepsOnlyUnreservedCharactersOfAMailBody) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Escaping works on UTF-8 bytes, not characters: "ü" becomes two escapes and the zombie four.
    // A space becomes %20 and a plus %2B, since some decoders read a bare plus as a space. The
    // percent sign is escaped as well, so escaping a text twice changes it twice.
    const Case cases[] = {
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"Game: Gravetap 1.2+beta & more", "Game%3A%20Gravetap%201.2%2Bbeta%20%26%20more"},
        {"a+b c", "a%2Bb%20c"},
        {"line\nnext", "line%0Anext"},
        {"mailto:x@y.z?subject=a/b", "mailto%3Ax%40y.z%3Fsubject%3Da%2Fb"},
        {"Grüße 🧟", "Gr%C3%BC%C3%9Fe%20%F0%9F%A7%9F"},
        {"100%", "100%25"},
        {"", ""},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(shared::Helper::GetEscapeURL(text), escaped) << text;
    }
}

}  // namespace
}  // namespace gravetap::shared
