// The scene objects' entries are refilled in place from one read to the next: whatever the scene did
// in between (objects added, destroyed, renamed, moved, switched off, a new canvas), the refilled
// read says exactly what a fresh one says.
#include <gtest/gtest.h>

#include <functional>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "app/drive/SceneObjectsReport.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace gravetap::app {
namespace {

using json = nlohmann::ordered_json;

class SceneObjectsReportTest : public ::testing::Test {
protected:
    SceneObjectsReportTest() {
        engine::SceneObject& road = scene.CreateObject("Road");
        gate = &scene.CreateObject("Gate", &road.GetTransform());
        scene.CreateObject("Barricade", &road.GetTransform()).GetTransform().SetPosition({1.0F, 0.0F, -2.5F});
        scene.CreateObject("Camera").SetTag("MainCamera");
    }

    /// A read through the kept entries, given back as the runner does once the reply is written.
    json RefilledRead() {
        json reply{{"objects", report.Describe(scene)}};
        const json copy = reply["objects"];
        report.Recycle(reply);
        return copy;
    }

    engine::Scene scene;
    engine::SceneObject* gate = nullptr;
    SceneObjectsReport report;
};

TEST_F(SceneObjectsReportTest, ListsObjectsDepthFirstWithTheirPaths) {
    const json objects = RefilledRead();
    ASSERT_EQ(objects.size(), 4U);
    EXPECT_EQ(objects[0]["path"], "Road");
    EXPECT_EQ(objects[1]["path"], "Road/Gate");
    EXPECT_EQ(objects[2], (json{{"name", "Barricade"},
                                {"path", "Road/Barricade"},
                                {"tag", "Untagged"},
                                {"layer", 0},
                                {"active", true},
                                {"position", {1.0, 0.0, -2.5}}}));
    EXPECT_EQ(objects[3]["path"], "Camera");
    EXPECT_EQ(objects[3]["tag"], "MainCamera");
}

TEST_F(SceneObjectsReportTest, ARefilledReadSaysWhatAFreshOneSays) {
    static_cast<void>(RefilledRead());
    // Every kind of change between two reads, each checked on its own and after the others.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"renamed to a longer name", [&] { gate->SetName("TheZombiesGateAtTheEndOfTheRoad"); }},
        {"moved",
         [&] {
             gate->GetTransform().SetPosition({0.0F, 3.25F, 40.0F});
         }},
        {"switched off", [&] { gate->SetActive(false); }},
        {"object added", [&] { scene.CreateObject("Spark", &gate->GetTransform()).SetLayer(9); }},
        {"canvas added", [&] { scene.CreateObject("Hud").AddComponent<engine::Canvas>(); }},
        {"object destroyed",
         [&] {
             scene.Destroy(*gate);
             scene.FlushDestroyed();
         }},
    };
    for (const auto& [change, apply] : changes) {
        apply();
        const json fresh = SceneObjectsReport().Describe(scene);
        EXPECT_EQ(RefilledRead(), fresh) << change;
    }
}

TEST_F(SceneObjectsReportTest, AReplyWithoutObjectsGivesNothingBack) {
    json reply{{"objects", report.Describe(scene)}};
    json other{{"clock", 1}};
    report.Recycle(other);
    EXPECT_EQ(reply["objects"].size(), 4U) << "the entries stay in the reply they went to";
    EXPECT_EQ(report.Describe(scene), reply["objects"]);
}

}  // namespace
}  // namespace gravetap::app
