// The source tree keeps its folder order; and the check itself catches what it must, on small trees.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/ShippedData.h"
#include "tests/layering/IncludeOrder.h"
#include "tests/support/TempFolder.h"

namespace gravetap::tests {
namespace {

// Tries the include check on the real source tree, where the report must be empty, and on
// throwaway trees of one or two files, where the outcome is known. Write creates the files with
// their folders, and SmallOrder supplies the ranks without an order file. The headers named in the
// small trees need not exist, because the check reads the text of the include lines and does not
// open their targets. The last test writes order files to try FolderOrder::Read itself.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Bottom first: engine lies below game, time below scene, and shared below waves below combat. The
// expected messages in the cases depend on these positions.
FolderOrder SmallOrder() {
    return FolderOrder{.layers = {"engine", "game"},
                       .folders = {{"engine", {"time", "scene"}}, {"game", {"shared", "waves", "combat"}}}};
}

TEST(IncludeOrderTest, TheSourceTreeKeepsItsFolderOrder) {
    const auto root = app::ShippedDataDir().parent_path();
    const FolderOrder order = FolderOrder::Read(root / "folder-order.txt");
    std::string report;
    // The violations are joined into one text and compared with "", so a failure prints the whole
    // list at once instead of stopping at a count.
    for (const std::string& violation : FindIncludeOrderViolations(root, order)) {
        report += violation + "\n";
    }
    EXPECT_EQ(report, "") << "see folder-order.txt for the order";
}

TEST(IncludeOrderTest, IncludesDownwardsAndWithinAFolderPass) {
    TempFolder tree;
    Write(tree.Path() / "engine/scene/Scene.h", "#include \"engine/time/Clock.h\"\n#include <vector>\n");
    // Covers the allowed kinds in one file: its own folder, a lower folder, a lower layer, and a
    // quoted third-party header whose first folder is no layer.
    Write(tree.Path() / "game/combat/Hit.cpp",
          "#include \"game/combat/Hit.h\"\n#include \"game/shared/Signals.h\"\n#include \"engine/scene/Scene.h\"\n"
          "#include \"nlohmann/json.hpp\"\n");
    EXPECT_TRUE(FindIncludeOrderViolations(tree.Path(), SmallOrder()).empty());
}

// A tree of one file that must give exactly one violation, with the full message expected for it.
struct ViolationCase {
    const char* name;
    const char* file;
    const char* text;
    const char* expected;
};

class IncludeOrderViolationTest : public ::testing::TestWithParam<ViolationCase> {};

TEST_P(IncludeOrderViolationTest, IsReportedWithItsFileAndLine) {
    const ViolationCase& c = GetParam();
    TempFolder tree;
    Write(tree.Path() / c.file, c.text);
    const auto violations = FindIncludeOrderViolations(tree.Path(), SmallOrder());
    // Must be an ASSERT, since the next line reads the first element.
    ASSERT_EQ(violations.size(), 1U);
    EXPECT_EQ(violations[0], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeOrderViolationTest,
    ::testing::Values(
        ViolationCase{"FolderAbove", "game/waves/Wave.h", "#include <string>\n#include \"game/combat/Hit.h\"\n",
                      "game/waves/Wave.h:2: game/waves includes game/combat/Hit.h, game/combat stands above it"},
        ViolationCase{"LayerAbove", "engine/time/Clock.h", "#include \"game/shared/Signals.h\"\n",
                      "engine/time/Clock.h:1: the layer engine includes game/shared/Signals.h of the layer above it"},
        ViolationCase{"LayerTopFile", "game/shared/Bus.h", "#include \"game/Root.h\"\n",
                      "game/shared/Bus.h:1: game/shared includes game/Root.h, game/. stands above it"},
        ViolationCase{"UnlistedTarget", "game/combat/Hit.h", "#include \"game/magic/Spell.h\"\n",
                      "game/combat/Hit.h:1: includes game/magic/Spell.h of a folder not in the folder order"},
        ViolationCase{"UnlistedFolder", "game/magic/Spell.h", "#include \"game/shared/Signals.h\"\n",
                      "game/magic/Spell.h: folder game/magic is not in the folder order"}),
    [](const ::testing::TestParamInfo<ViolationCase>& param) { return std::string(param.param.name); });

TEST(IncludeOrderTest, TwoFoldersIncludingEachOtherAreACircleAndFail) {
    TempFolder tree;
    Write(tree.Path() / "game/waves/Wave.h", "#include \"game/combat/Hit.h\"\n");
    Write(tree.Path() / "game/combat/Hit.h", "#include \"game/waves/Wave.h\"\n");
    const auto violations = FindIncludeOrderViolations(tree.Path(), SmallOrder());
    // combat has rank 2 and waves rank 1, so the include from combat goes down and the one from
    // waves goes up. A circle between two folders always has such an upward half.
    ASSERT_EQ(violations.size(), 1U) << "the downward half of the circle is fine, the other half is not";
    EXPECT_NE(violations[0].find("game/waves/Wave.h:1"), std::string::npos);
}

TEST(IncludeOrderTest, AMalformedOrderFileNamesTheLine) {
    TempFolder folder;
    const auto file = folder.Path() / "folder-order.txt";
    Write(file, "# order\n[layers]\ngame\n[game]\nshared\nshared\n");
    EXPECT_THROW(
        {
            try {
                (void)FolderOrder::Read(file);
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "folder-order.txt:6: shared is listed twice");
                // Thrown on so that EXPECT_THROW still sees the exception after its text has been
                // compared.
                throw;
            }
        },
        std::runtime_error);
    // Replaces the earlier text, as opening the stream empties the file. The engine layer is
    // listed here but has no [engine] header.
    Write(file, "[layers]\ngame\nengine\n[game]\nshared\n");
    EXPECT_THROW((void)FolderOrder::Read(file), std::runtime_error) << "a layer without its section";
}

}  // namespace
}  // namespace gravetap::tests
