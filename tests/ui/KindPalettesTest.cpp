// The kinds' palettes as authored: the shipped file gives every kind a colour in both palettes and
// the colour-blind-safe one a shape of its own per kind; a wrong file is refused naming the field.
#include "game/ui/KindPalettes.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "app/ShippedData.h"
#include "engine/config/ConfigError.h"
#include "engine/config/ConfigReader.h"
#include "engine/files/Files.h"

namespace gravetap::ui {
namespace {

using json = nlohmann::json;

// Serves twice: as the shipped file's name on disk and as the name handed to the reader.
// ConfigError::File() must give it back unchanged.
constexpr const char* ShownName = "palette.json";

TEST(KindPalettes, TheShippedSafePaletteTellsEveryKindApartByShapeAndColour) {
    const KindPalettes palettes = KindPalettes::Load(app::ShippedDataDir() / "config");
    const KindPalette& safe = palettes.Get(save::Palette::ColourBlindSafe);
    const KindPalette& standard = palettes.Get(save::Palette::Standard);
    EXPECT_TRUE(safe.HasMarkers());
    EXPECT_FALSE(standard.HasMarkers()) << "the standard palette keeps the plain icons";
    // A set drops duplicates, so a set as large as Kinds proves that no two kinds share a marker
    // or a colour.
    std::set<KindMarker> markers;
    std::set<std::tuple<float, float, float>> colours;
    for (const std::string_view kind : KindPalette::Kinds) {
        const KindLook* look = safe.Find(kind);
        // ASSERT, not EXPECT, because the lines below dereference look.
        ASSERT_NE(look, nullptr) << kind;
        markers.insert(look->marker);
        colours.insert({look->colour.r, look->colour.g, look->colour.b});
    }
    EXPECT_EQ(markers.size(), KindPalette::Kinds.size());
    EXPECT_EQ(colours.size(), KindPalette::Kinds.size());
    // Compares addresses: the damage type and its name must lead to the same row. None and an
    // unlisted name give null, not a default look, so callers have to check.
    EXPECT_EQ(safe.Find(shared::DamageType::Fire), safe.Find("Fire"));
    EXPECT_EQ(safe.Find(shared::DamageType::None), nullptr);
    EXPECT_EQ(safe.Find("Gold"), nullptr);
}

// One way to spoil the shipped document: change edits the parsed JSON in place, and field is the
// dotted path the error must carry.
struct RefusedCase {
    const char* name;
    std::function<void(json&)> change;
    const char* field;
};

class KindPalettesRefuse : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(KindPalettesRefuse, NamingFileAndField) {
    // Parsed afresh for each case, so its single edit is the only difference from the file that
    // loads in the test above.
    json document = json::parse(*engine::Files::ReadAll(app::ShippedDataDir() / "config" / ShownName));
    GetParam().change(document);
    try {
        (void)KindPalettes::Read(engine::ConfigReader::FromText(document.dump(), ShownName));
        // Reached only if Read accepts the spoiled document; without it a missing exception would
        // pass unnoticed.
        FAIL() << "accepted";
    } catch (const engine::ConfigError& error) {
        EXPECT_EQ(error.File(), ShownName);
        EXPECT_EQ(error.Field(), GetParam().field) << error.what();
    }
}

// Something absent is reported at the path where it should have been: erasing Electro gives
// Standard.Electro, an empty Fire object gives Standard.Fire.colour. When Acid's marker is copied
// onto Fire, the error names Fire. The last argument turns each name into a test name suffix, so
// names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, KindPalettesRefuse,
    ::testing::Values(
        RefusedCase{"NoSafePalette", [](json& d) { d.erase("ColourBlindSafe"); }, "ColourBlindSafe"},
        RefusedCase{"KindMissing", [](json& d) { d["Standard"].erase("Electro"); }, "Standard.Electro"},
        RefusedCase{"NoColour", [](json& d) { d["Standard"]["Fire"] = json::object(); }, "Standard.Fire.colour"},
        RefusedCase{"BadColour", [](json& d) { d["ColourBlindSafe"]["Acid"]["colour"] = "green"; },
                    "ColourBlindSafe.Acid.colour"},
        RefusedCase{"UnknownMarker", [](json& d) { d["ColourBlindSafe"]["Acid"]["marker"] = "Skull"; },
                    "ColourBlindSafe.Acid.marker"},
        RefusedCase{"SafeKindWithoutMarker", [](json& d) { d["ColourBlindSafe"]["Basic"].erase("marker"); },
                    "ColourBlindSafe.Basic.marker"},
        RefusedCase{"SafeMarkerNone", [](json& d) { d["ColourBlindSafe"]["Basic"]["marker"] = "None"; },
                    "ColourBlindSafe.Basic.marker"},
        RefusedCase{"TwoKindsOneMarker",
                    [](json& d) { d["ColourBlindSafe"]["Fire"]["marker"] = d["ColourBlindSafe"]["Acid"]["marker"]; },
                    "ColourBlindSafe.Fire.marker"}),
    [](const ::testing::TestParamInfo<RefusedCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace gravetap::ui
