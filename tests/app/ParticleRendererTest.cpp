// Particles on screen: a playing system in front of the camera shows its colour over the meshes,
// one behind the camera or with nothing alive shows nothing, and drawing again allocates nothing.
#include <gtest/gtest.h>

#include <memory>

#include "app/render/ParticleRenderer.h"
#include "app/render/SceneRenderer.h"
#include "app/render/SdlLibraries.h"
#include "app/render/SoftwareCanvas.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/AllocationCounter.h"

namespace gravetap::app {
namespace {

// Draws small scenes on a 64 by 64 software canvas and judges them by the pixels read back and by
// the particle count and vertices the renderer keeps from its last draw. AddPuff puts systems in
// the fixture's registry, and Draw hands that registry to the scene renderer with the meshes,
// camera and look. No test advances the game time, so a puff is drawn just as Play left it.
constexpr int Size = 64;

class ParticleRendererTest : public ::testing::Test {
protected:
    ParticleRendererTest() {
        // Blue sky keeps the background out of the yellow count, which rejects pixels with much
        // blue.
        look.skyColour = {0.0F, 0.0F, 1.0F};
        look.groundHeight = -100.0F;
        look.lightDirection = {0.0F, 0.0F, 1.0F};
        look.ambient = 0.5F;
        camera = &scene.CreateObject("Camera").AddComponent<engine::Camera>();
        // Matches the canvas, so projected positions and canvas pixels agree.
        camera->SetScreenSize(Size, Size);
    }

    /// A still yellow square of `size` metres at `position`, playing.
    engine::ParticleSystem& AddPuff(const glm::vec3& position, float size) {
        // One particle per burst, no speed, and equal start and end values give a single square
        // whose size and colour do not depend on its age.
        engine::ParticleLook puff;
        puff.maxParticles = 4;
        puff.burstCount = 1;
        puff.lifetime = 10.0F;
        puff.speedMin = 0.0F;
        puff.speedMax = 0.0F;
        puff.startSize = size;
        puff.endSize = size;
        puff.startColour = {1.0F, 1.0F, 0.0F};
        puff.endColour = {1.0F, 1.0F, 0.0F};
        engine::SceneObject& object = scene.CreateObject("Puff");
        object.GetTransform().SetPosition(position);
        auto& system = object.AddComponent<engine::ParticleSystem>(particles, time, random, puff);
        system.Play();
        return system;
    }

    int YellowPixels() const {
        int count = 0;
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                const SDL_Color pixel = canvas.PixelAt(x, y);
                // A red wall fails on green and the sky fails on blue, so only the puff counts.
                // The margins leave room for small differences in shade.
                count += (pixel.r > 200 && pixel.g > 200 && pixel.b < 60) ? 1 : 0;
            }
        }
        return count;
    }

    void Draw() {
        renderer.Draw(canvas.Renderer(), *camera, look, meshes, &particles);
        // SDL may hold draw calls back in a batch; presenting carries them out before pixels are
        // read.
        SDL_RenderPresent(canvas.Renderer());
    }

    SdlLibraries sdl;
    SoftwareCanvas canvas{Size, Size};
    SceneLook look;
    engine::MeshRegistry meshes;
    engine::ParticleRegistry particles;
    engine::GameTime time;
    engine::Random random{3};
    // Declared after the registries, time and random source that its components are given, so it
    // is destroyed before them.
    engine::Scene scene;
    engine::Camera* camera = nullptr;
    SceneRenderer renderer;
};

TEST_F(ParticleRendererTest, APlayingSystemShowsItsParticlesOverTheMeshes) {
    engine::SceneObject& wall = scene.CreateObject("Wall");
    wall.GetTransform().SetPosition({0.0F, 0.0F, 8.0F});
    wall.AddComponent<engine::MeshRenderer>(
        meshes, std::make_shared<const engine::Mesh>(engine::Mesh::Box(glm::vec3{6.0F})),
        glm::vec3{1.0F, 0.0F, 0.0F});
    AddPuff({0.0F, 0.0F, 5.0F}, 1.0F);
    Draw();
    EXPECT_EQ(renderer.Particles().LastParticleCount(), 1U);
    const SDL_Color centre = canvas.PixelAt(Size / 2, Size / 2);
    EXPECT_GT(centre.r, 200);
    // Green is what tells the puff from the red wall behind it.
    EXPECT_GT(centre.g, 200);
    // One metre at five metres through a 60° lens on 64 pixels: about 11 pixels across.
    EXPECT_NEAR(YellowPixels(), 11 * 11, 40);
    EXPECT_EQ(canvas.PixelAt(2, 2).r, 255) << "the wall around it";
}

TEST_F(ParticleRendererTest, NothingShowsBehindTheCameraOrOnceTheParticlesAreGone) {
    AddPuff({0.0F, 0.0F, -5.0F}, 1.0F);
    engine::ParticleSystem& ahead = AddPuff({0.0F, 0.0F, 5.0F}, 1.0F);
    // Clearing leaves the system in place but with no live particles, so the zero count covers
    // both an empty system ahead and a live one behind.
    ahead.Clear();
    Draw();
    EXPECT_EQ(renderer.Particles().LastParticleCount(), 0U);
    EXPECT_EQ(YellowPixels(), 0);
}

TEST_F(ParticleRendererTest, FarParticlesLookSmallerAndDrawingAgainAllocatesNothing) {
    // The near puff is added first, so finding the far one first in the vertices shows an ordering
    // by depth, not by creation.
    AddPuff({-1.0F, 0.0F, 4.0F}, 0.5F);
    AddPuff({1.0F, 0.0F, 8.0F}, 0.5F);
    Draw();
    const auto vertices = renderer.Particles().LastVertices();
    // Two particles at six vertices each, two triangles per square; the second square starts at
    // index 6.
    ASSERT_EQ(vertices.size(), 12U);
    const float firstSide = vertices[1].position.x - vertices[0].position.x;
    const float secondSide = vertices[7].position.x - vertices[6].position.x;
    // Equal sizes at 8 m and 4 m appear in the ratio 4 / 8 = 0.5.
    EXPECT_NEAR(firstSide / secondSide, 0.5F, 0.01F) << "the far one is painted first, half as big";

    // Starts after the first draw, so memory that draw needed to set up its buffers is not
    // counted.
    const tests::AllocationCounter allocations;
    Draw();
    EXPECT_EQ(allocations.Count(), 0U);
}

}  // namespace
}  // namespace gravetap::app
