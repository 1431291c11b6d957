// The finger's lookup of widgets by path: exact names and "*" steps, and only what the player can
// touch, so a hidden branch or a switched-off control is passed over for the next match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/drive/ScenePath.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/windows/TutorialTargetPath.h"
#include "tests/engine/UiTestScene.h"

namespace gravetap::windows {
namespace {

// A small widget tree with two like pages of three items is searched by path, and the results are
// compared as full scene paths. One page is hidden and one button is switched off, so that a
// wildcard search meets untouchable matches before a good one. Search paths start below the
// canvas, while the helper that fetches objects for the setup starts at the scene and adds the
// canvas name itself.
class TutorialTargetPathTest : public ::testing::Test {
protected:
    // Canvas/Shop/Panel/{Actual (hidden), Other}/Item{0,1,2}/PriceButton, and a plain Title.
    TutorialTargetPathTest() {
        engine::SceneObject& panel = Add(Add(ui.root, "Shop"), "Panel");
        Add(panel, "Title").AddComponent<engine::Image>();
        for (const char* page : {"Actual", "Other"}) {
            engine::SceneObject& container = Add(panel, page);
            for (const char* item : {"Item0", "Item1", "Item2"}) {
                engine::SceneObject& price = Add(Add(container, item), "PriceButton");
                price.AddComponent<engine::Image>();
                price.AddComponent<engine::Button>();
            }
        }
        // With Actual hidden and Item0 of Other switched off, the first three price buttons in
        // tree order are out of reach, and Item1 of Other is the first that can be touched.
        Object("Shop/Panel/Actual").SetActive(false);
        Object("Shop/Panel/Other/Item0/PriceButton").GetComponent<engine::Button>()->SetInteractable(false);
    }

    engine::SceneObject& Add(engine::SceneObject& parent, const char* name) {
        return ui.Widget(name, parent, engine::RectPlacement::FillParent());
    }
    // The path has to exist, as the result is dereferenced straight away.
    [[nodiscard]] engine::SceneObject& Object(const std::string& path) const {
        return *app::FindByPath(ui.scene, "Canvas/" + path);
    }
    // Turns the result into text, so that a failed check prints the path found instead of a
    // pointer.
    [[nodiscard]] std::string Found(std::string_view path) const {
        const engine::SceneObject* found = TutorialTargetPath::Find(ui.root.GetTransform(), path);
        return found != nullptr ? app::PathOf(*found) : "nothing";
    }

    tests::UiTestScene ui;
};

TEST_F(TutorialTargetPathTest, FindsTheFirstTouchableMatch) {
    struct Case {
        const char* path;
        const char* found;
    };
    // The wildcard row passes over the whole Actual page, then Item0 of Other, and stops at Item1.
    // Naming an untouchable widget exactly finds nothing, since there is no other match to go on
    // to. Shop/Panel shows that a widget without a control of its own can be found too.
    const std::vector<Case> cases{
        {"Shop/Panel/Title", "Canvas/Shop/Panel/Title"},
        {"Shop/Panel/*/*/PriceButton", "Canvas/Shop/Panel/Other/Item1/PriceButton"},
        {"Shop/Panel/Other/Item2/PriceButton", "Canvas/Shop/Panel/Other/Item2/PriceButton"},
        {"Shop/Panel/Actual/Item1/PriceButton", "nothing"},  // its page is hidden
        {"Shop/Panel/Other/Item0/PriceButton", "nothing"},   // switched off
        {"Shop/Panel/Missing", "nothing"},
        {"Shop/Panel", "Canvas/Shop/Panel"},
        {"Panel/Title", "nothing"},  // paths start at the root's children
        {"", "nothing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Found(c.path), c.found) << c.path;
    }
}

// Actual is hidden from the start, so the candidates left are all inside Other; switching off the
// group there removes every one of them.
TEST_F(TutorialTargetPathTest, AGroupThatSwitchesItsControlsOffOrAHiddenAncestorLeavesNothingToPointAt) {
    auto& group = Object("Shop/Panel/Other").AddComponent<engine::CanvasGroup>();
    group.SetInteractable(false);
    EXPECT_EQ(Found("Shop/Panel/*/*/PriceButton"), "nothing");
    // The group is switched on again so that the next check can fail the search through the hidden
    // Shop alone.
    group.SetInteractable(true);
    // Shop is two levels above the pages, so the search has to respect a hidden ancestor and not
    // just the widget's own state.
    Object("Shop").SetActive(false);
    EXPECT_EQ(Found("Shop/Panel/*/*/PriceButton"), "nothing");
}

}  // namespace
}  // namespace gravetap::windows
