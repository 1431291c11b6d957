// Text looks: looks map to damage kinds by name, a font's first material of a kind wins, a font
// without a kind's look falls back to BasicDamage, and a label takes its look's material.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "app/ShippedData.h"
#include "engine/config/ConfigError.h"
#include "engine/config/ConfigReader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/FontsConfigAsset.h"
#include "game/ui/TMPTextMaterial.h"
#include "tests/support/LogCapture.h"

namespace gravetap::ui {
namespace {

using nlohmann::json;
using shared::DamageType;
using Look = FontMaterialType;

// Only a label given to the reader along with in-memory text. The refusal tests expect the same
// string back from ConfigError::File().
const char* const ShownName = "data/config/fonts.json";

// Sets just the look and the material's name, leaving the other fields at their defaults. The name
// is what the lookups are checked by.
MaterialSettings Entry(Look look, const char* name) {
    return MaterialSettings{look, TextMaterial{.name = name}};
}

/// "Full" has every damage look; "Plain" has no FireDamage and two looks of no kind.
FontsConfigAsset TwoFonts() {
    FontsConfigAsset asset;
    asset.AddFontSettings({"Full",
                           {Entry(Look::White, "Full/White"), Entry(Look::AcidDamage, "Full/Acid"),
                            Entry(Look::ArmorDamage, "Full/Armor"), Entry(Look::BasicDamage, "Full/Basic"),
                            Entry(Look::ElectroDamage, "Full/Electro"), Entry(Look::FireDamage, "Full/Fire")}});
    // Black stands before White on purpose: neither belongs to a damage kind, so their order
    // decides which one DamageType::None gets.
    asset.AddFontSettings({"Plain",
                           {Entry(Look::Black, "Plain/Black"), Entry(Look::White, "Plain/White"),
                            Entry(Look::BasicDamage, "Plain/Basic")}});
    // Init comes after both fonts are added, since it is the step that checks the entries and the
    // lookups are made after it.
    asset.Init();
    return asset;
}

TEST(FontsConfigAsset, LooksBelongToTheDamageKindTheirNameContains) {
    const FontsConfigAsset asset = TwoFonts();
    // CharBuyButtonDamage contains the word Damage but no kind's name, so it maps to None.
    // ZombiesCounter is in neither font, which shows that the mapping depends on the look and not
    // on the fonts loaded.
    const std::pair<Look, DamageType> table[] = {
        {Look::AcidDamage, DamageType::Acid},   {Look::ArmorDamage, DamageType::Armor},
        {Look::BasicDamage, DamageType::Basic}, {Look::ElectroDamage, DamageType::Electro},
        {Look::FireDamage, DamageType::Fire},   {Look::White, DamageType::None},
        {Look::ZombiesCounter, DamageType::None}, {Look::CharBuyButtonDamage, DamageType::None},
        {Look::Unknown, DamageType::None},
    };
    for (const auto& [look, kind] : table) {
        EXPECT_EQ(asset.GetDamageType(look), kind) << engine::EnumName(look);
    }
}

TEST(FontsConfigAsset, DamageKindsPickTheFontsLookOrBasicDamage) {
    const FontsConfigAsset asset = TwoFonts();
    EXPECT_EQ(asset.GetMaterialType("Full", DamageType::Fire), Look::FireDamage);
    EXPECT_EQ(asset.GetMaterialType("Plain", DamageType::Fire), Look::BasicDamage) << "no FireDamage entry";
    EXPECT_EQ(asset.GetMaterialType("Plain", DamageType::None), Look::Black) << "first look of no kind wins";
    // An unknown font still yields BasicDamage here, whereas GetMaterial below throws for the same
    // font name.
    EXPECT_EQ(asset.GetMaterialType("Missing", DamageType::Acid), Look::BasicDamage);
    EXPECT_EQ(asset.GetMaterial("Full", Look::FireDamage).name, "Full/Fire");
    EXPECT_EQ(asset.GetMaterial("Plain", Look::White).name, "Plain/White");
    // FindMaterial searches by material name, not by look, and answers a missing name with a null
    // pointer instead of an exception.
    ASSERT_NE(asset.FindMaterial("Plain/Basic"), nullptr);
    EXPECT_EQ(asset.FindMaterial("Plain/Fire"), nullptr);
    // GetMaterial has no fallback of its own. A caller starting from a damage kind has to go
    // through GetMaterialType first, which turns Fire into BasicDamage for this font.
    EXPECT_THROW((void)asset.GetMaterial("Plain", Look::FireDamage), std::invalid_argument);
    EXPECT_THROW((void)asset.GetMaterial("Missing", Look::White), std::invalid_argument);
}

TEST(FontsConfigAsset, TwoMaterialsOfOneLookInAFontFailInit) {
    FontsConfigAsset asset;
    // Adding the duplicate must not throw, as it stands outside the expectation; the clash is
    // reported only by Init.
    asset.AddFontSettings({"Font", {Entry(Look::White, "a"), Entry(Look::White, "b")}});
    EXPECT_THROW(asset.Init(), std::invalid_argument);
    // Clear drops the rejected entries, so the same asset can be filled again under the same font
    // name and initialised.
    asset.Clear();
    asset.AddFontSettings({"Font", {Entry(Look::White, "a")}});
    EXPECT_NO_THROW(asset.Init());
}

TEST(FontsConfigAsset, ALabelTakesItsLookAndADamageKindsLook) {
    FontsConfigAsset asset;
    asset.AddFontSettings({"Full",
                           {MaterialSettings{Look::BasicDamage, TextMaterial{.name = "Basic", .colour = {1, 1, 1}}},
                            MaterialSettings{Look::FireDamage, TextMaterial{.name = "Fire", .colour = {1, 0.5F, 0}}}}});
    asset.Init();
    engine::Scene scene;
    engine::SceneObject& object = scene.CreateObject("Damage");
    auto& label = object.AddComponent<engine::TextLabel>();
    label.SetFontName("Full");
    // Black at half alpha, so that the later colour check can tell which channels come from the
    // look and which stay with the label.
    label.SetColour({0, 0, 0, 0.5F});
    auto& material = object.AddComponent<TMPTextMaterial>(asset, Look::BasicDamage);
    material.UpdateMaterial();
    EXPECT_EQ(label.MaterialName(), "Basic");
    material.SetMaterialByDamageType(DamageType::Fire);
    EXPECT_EQ(material.MaterialType(), Look::FireDamage);
    EXPECT_EQ(label.MaterialName(), "Fire");
    // From {0, 0, 0, 0.5} and the look's {1, 0.5, 0}: red, green and blue are replaced, while
    // alpha stays 0.5. A label that is partly faded thus keeps its fade when its look changes.
    EXPECT_EQ(label.Colour(), (glm::vec4{1, 0.5F, 0, 0.5F})) << "the look's colour, the label's alpha";
    // Acid has no look in this font, so the kind resolves to BasicDamage and the label goes back
    // from Fire to Basic.
    material.SetMaterialByDamageType(DamageType::Acid);
    EXPECT_EQ(label.MaterialName(), "Basic") << "no AcidDamage in the font";
}

TEST(FontsConfigAsset, ShippedFileGivesTheHudItsLooks) {
    // Capturing starts before the load, so the empty text below proves that the shipped file is
    // read without a warning or an error.
    tests::LogCapture log(spdlog::level::warn);
    const FontsConfigAsset asset = FontsConfigAsset::Load(app::ShippedDataDir() / "config");
    EXPECT_EQ(log.Text(), "");
    // Every look except Unknown must exist in this font. GetMaterial throws for a missing one, so
    // a look added to the enum fails here until the shipped file has it.
    for (const auto& entry : engine::EnumTraits<Look>::Entries) {
        if (entry.value != Look::Unknown) {
            EXPECT_NO_THROW((void)asset.GetMaterial("DejaVuSans-Bold", entry.value)) << entry.name;
        }
    }
    EXPECT_EQ(asset.GetMaterialType("DejaVuSans-Bold", DamageType::Electro), Look::ElectroDamage);
    EXPECT_GT(asset.GetMaterial("DejaVuSans-Bold", Look::WhiteAndOutline).outlineWidth, 0.0F);
}

// One way to break the document: change edits the parsed JSON in place, and field is the path the
// error must name. The name becomes part of the test's name, so it has to stay free of spaces and
// punctuation.
struct RefusedCase {
    const char* name;
    std::function<void(json&)> change;
    const char* field;
};

class FontsConfigAssetRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(FontsConfigAssetRefuses, NamingFileAndField) {
    // The starting point for each case is one font with one material. A case changes only what it
    // is about, so the reported field can be tied to that change.
    json document = json::parse(R"({"_fontsArray": [{"font": "A", "materials": [
        {"materialType": "White", "material": {"name": "A/White", "colour": "#FFFFFF", "outlineWidth": 0,
         "outlineColour": "#000000", "shadowOffset": [0, 2], "shadowColour": "#000000"}}]}]})");
    GetParam().change(document);
    // A try block instead of EXPECT_THROW, because the file and field carried by the exception are
    // checked too. FAIL is reached only if Read accepts the document.
    try {
        (void)FontsConfigAsset::Read(engine::ConfigReader::FromText(document.dump(), ShownName));
        FAIL() << "accepted";
    } catch (const engine::ConfigError& error) {
        EXPECT_EQ(error.File(), ShownName);
        EXPECT_EQ(error.Field(), GetParam().field) << error.what();
    }
}

// Duplicates are reported at the later entry, hence index 1 in those paths. ShortShadow leaves one
// number in an offset that otherwise has two.
INSTANTIATE_TEST_SUITE_P(
    Table, FontsConfigAssetRefuses,
    ::testing::Values(
        RefusedCase{"NoFonts", [](json& d) { d["_fontsArray"] = json::array(); }, "_fontsArray"},
        RefusedCase{"FontTwice", [](json& d) { d["_fontsArray"].push_back(d["_fontsArray"][0]); },
                    "_fontsArray[1].font"},
        RefusedCase{"LookTwice",
                    [](json& d) {
                        // The copy gets another material name, so the look is the only thing
                        // repeated and the error cannot be about the name.
                        json second = d["_fontsArray"][0]["materials"][0];
                        second["material"]["name"] = "other";
                        d["_fontsArray"][0]["materials"].push_back(second);
                    },
                    "_fontsArray[0].materials[1].materialType"},
        RefusedCase{"NameTwice",
                    [](json& d) {
                        json second = d["_fontsArray"][0]["materials"][0];
                        // The reverse of LookTwice: the look is changed and the name A/White
                        // stays, which leaves the name as the only clash.
                        second["materialType"] = "Black";
                        d["_fontsArray"][0]["materials"].push_back(second);
                    },
                    "_fontsArray[0].materials[1].material.name"},
        RefusedCase{"UnknownLook", [](json& d) { d["_fontsArray"][0]["materials"][0]["materialType"] = "Pink"; },
                    "_fontsArray[0].materials[0].materialType"},
        RefusedCase{"NegativeOutline",
                    [](json& d) { d["_fontsArray"][0]["materials"][0]["material"]["outlineWidth"] = -1; },
                    "_fontsArray[0].materials[0].material.outlineWidth"},
        RefusedCase{"ShortShadow",
                    [](json& d) { d["_fontsArray"][0]["materials"][0]["material"]["shadowOffset"] = {2}; },
                    "_fontsArray[0].materials[0].material.shadowOffset"}),
    [](const ::testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace gravetap::ui
