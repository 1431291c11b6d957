// The battlefield renderer on a tiny scene: what faces the camera is drawn lit, what faces away or
// lies behind the camera is not, layers decide over depth, and the horizon splits sky from ground.
#include <gtest/gtest.h>

#include <memory>

#include "app/render/SceneRenderer.h"
#include "app/render/SdlLibraries.h"
#include "app/render/SoftwareCanvas.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace gravetap::app {
namespace {

constexpr int Size = 64;

class SceneRendererTest : public ::testing::Test {
protected:
    SceneRendererTest() {
        look.skyColour = {0.0F, 0.0F, 1.0F};
        look.groundColour = {0.0F, 1.0F, 0.0F};
        look.groundHeight = -100.0F;               // out of sight unless a test moves it
        look.lightDirection = {0.0F, 0.0F, 1.0F};  // from behind the camera, straight ahead
        look.ambient = 0.5F;
        engine::SceneObject& cameraObject = scene.CreateObject("Camera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetScreenSize(Size, Size);
    }

    engine::MeshRenderer& AddBox(const char* name, const glm::vec3& position, const glm::vec3& size,
                                 const glm::vec3& colour, int drawLayer = 2) {
        engine::SceneObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<engine::MeshRenderer>(
            meshes, std::make_shared<const engine::Mesh>(engine::Mesh::Box(size)), colour, drawLayer);
    }

    SDL_Color Draw(int x = Size / 2, int y = Size / 2) {
        renderer.Draw(canvas.Renderer(), *camera, look, meshes);
        SDL_RenderPresent(canvas.Renderer());
        return canvas.PixelAt(x, y);
    }

    SdlLibraries sdl;
    SoftwareCanvas canvas{Size, Size};
    SceneLook look;
    engine::MeshRegistry meshes;
    engine::Scene scene;
    engine::Camera* camera = nullptr;
    SceneRenderer renderer;
};

::testing::AssertionResult IsColour(SDL_Color actual, Uint8 r, Uint8 g, Uint8 b) {
    if (std::abs(actual.r - r) <= 1 && std::abs(actual.g - g) <= 1 && std::abs(actual.b - b) <= 1) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << int{actual.r} << ", " << int{actual.g} << ", " << int{actual.b} << ")";
}

TEST_F(SceneRendererTest, DrawsOnlyTheFacesTurnedTowardsTheCamera) {
    AddBox("Box", {0.0F, 0.0F, 5.0F}, glm::vec3{1.0F}, {1.0F, 0.0F, 0.0F});
    // The front face looks straight into the light: full colour.
    EXPECT_TRUE(IsColour(Draw(), 255, 0, 0));
    EXPECT_EQ(renderer.LastTriangleCount(), 2U);
    EXPECT_TRUE(IsColour(canvas.PixelAt(1, 1), 0, 0, 255)) << "sky around the box";
}

TEST_F(SceneRendererTest, FacesAwayFromTheLightKeepTheAmbientShare) {
    look.lightDirection = {0.0F, 0.0F, -1.0F};  // towards the camera: the visible face is in shadow
    AddBox("Box", {0.0F, 0.0F, 5.0F}, glm::vec3{1.0F}, {1.0F, 0.0F, 0.0F});
    EXPECT_TRUE(IsColour(Draw(), 128, 0, 0));
}

TEST_F(SceneRendererTest, NothingBehindTheCameraIsDrawn) {
    AddBox("Behind", {0.0F, 0.0F, -5.0F}, glm::vec3{1.0F}, {1.0F, 0.0F, 0.0F});
    EXPECT_TRUE(IsColour(Draw(), 0, 0, 255));
    EXPECT_EQ(renderer.LastTriangleCount(), 0U);
}

TEST_F(SceneRendererTest, ABoxAroundTheCameraIsClippedAtTheNearPlane) {
    // A long wall from behind the camera to far ahead, below it: only its top is seen, cut at the near plane.
    AddBox("Wall", {0.0F, -1.0F, 0.0F}, {2.0F, 0.5F, 40.0F}, {1.0F, 0.0F, 0.0F});
    Draw();
    EXPECT_GT(renderer.LastTriangleCount(), 0U);
    EXPECT_EQ(canvas.PixelAt(Size / 2, Size - 2).r, 128) << "the wall's top seen right under the camera";
}

TEST_F(SceneRendererTest, NearerObjectsCoverFartherOnesWithinALayer) {
    AddBox("Near", {0.0F, 0.0F, 4.0F}, glm::vec3{1.0F}, {1.0F, 0.0F, 0.0F});
    AddBox("Far", {0.0F, 0.0F, 8.0F}, glm::vec3{3.0F}, {0.0F, 1.0F, 0.0F});
    EXPECT_TRUE(IsColour(Draw(), 255, 0, 0));
}

TEST_F(SceneRendererTest, LowerLayersGoUnderHigherOnesWhateverTheirDepth) {
    AddBox("NearFlat", {0.0F, 0.0F, 4.0F}, glm::vec3{1.0F}, {1.0F, 0.0F, 0.0F}, 0);
    AddBox("FarStanding", {0.0F, 0.0F, 8.0F}, glm::vec3{3.0F}, {0.0F, 1.0F, 0.0F}, 2);
    EXPECT_TRUE(IsColour(Draw(), 0, 255, 0));
}

TEST_F(SceneRendererTest, DisabledRenderersLeaveTheRegistry) {
    engine::MeshRenderer& box = AddBox("Box", {0.0F, 0.0F, 5.0F}, glm::vec3{1.0F}, {1.0F, 0.0F, 0.0F});
    box.Owner().SetActive(false);
    EXPECT_TRUE(meshes.Renderers().empty());
    EXPECT_TRUE(IsColour(Draw(), 0, 0, 255));
    box.Owner().SetActive(true);
    EXPECT_TRUE(IsColour(Draw(), 255, 0, 0));
}

TEST_F(SceneRendererTest, GroundFillsTheScreenBelowTheHorizon) {
    look.groundHeight = -1.0F;
    look.lightDirection = {0.0F, -1.0F, 0.0F};  // straight down: the ground in full light
    // Level camera: the horizon is (a hair under) the middle row.
    Draw();
    const float horizon = SceneRenderer::HorizonRow(*camera, look.groundHeight);
    EXPECT_NEAR(horizon, Size / 2.0F, 1.0F);
    EXPECT_TRUE(IsColour(canvas.PixelAt(Size / 2, Size / 2 - 3), 0, 0, 255));
    EXPECT_TRUE(IsColour(canvas.PixelAt(Size / 2, Size / 2 + 3), 0, 255, 0));

    camera->GetTransform().SetEulerAngles({90.0F, 0.0F, 0.0F});  // straight down
    EXPECT_EQ(SceneRenderer::HorizonRow(*camera, look.groundHeight), 0.0F);
    camera->GetTransform().SetEulerAngles({-90.0F, 0.0F, 0.0F});  // straight up
    EXPECT_EQ(SceneRenderer::HorizonRow(*camera, look.groundHeight), static_cast<float>(Size));
    camera->GetTransform().SetEulerAngles({20.0F, 0.0F, 0.0F});
    camera->GetTransform().SetPosition({0.0F, -5.0F, 0.0F});  // under the ground: it is not seen from below
    EXPECT_EQ(SceneRenderer::HorizonRow(*camera, look.groundHeight), static_cast<float>(Size));
}

}  // namespace
}  // namespace gravetap::app
