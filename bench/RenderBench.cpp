// The cost of drawing one frame of the battlefield offscreen with the software
// renderer: the authored map with 200 zombie-sized capsules on the road,
// against baselines measured in the same run: an empty frame (clear and
// present) and the same triangles submitted ready-made, so that the difference
// is the renderer's own transform, culling, lighting and sorting work.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "app/ShippedData.h"
#include "app/map/BattlefieldBuilder.h"
#include "app/map/BattlefieldMap.h"
#include "app/render/SceneRenderer.h"
#include "app/render/SdlLibraries.h"
#include "app/render/SoftwareCanvas.h"
#include "bench/support/MedianReporter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

using namespace gravetap;

constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;

/// The authored battlefield, and `capsules` zombies standing on the road in
/// rows, as a wave does.
class BattlefieldScene {
public:
    explicit BattlefieldScene(int capsules)
        : map(app::BattlefieldMap::FromFile(app::ShippedDataDir() / "map" / "battlefield.json")) {
        battlefield = app::BattlefieldBuilder(scene, meshes, physics).Build(map);
        battlefield.camera->SetScreenSize(ScreenWidth, ScreenHeight);
        const auto zombie = std::make_shared<const engine::Mesh>(engine::Mesh::Capsule(0.3F, 1.8F));
        for (int index = 0; index < capsules; ++index) {
            engine::SceneObject& object = scene.CreateObject("Zombie");
            const float x = -2.0F + static_cast<float>(index % 8) * 0.55F;
            const float z = 3.0F + static_cast<float>(index / 8) * 1.7F;
            object.GetTransform().SetPosition({x, 0.9F, z});
            object.AddComponent<engine::MeshRenderer>(meshes, zombie, glm::vec3{0.35F, 0.55F, 0.3F});
        }
    }

    app::BattlefieldMap map;
    engine::MeshRegistry meshes;
    engine::PhysicsWorld physics;
    engine::Scene scene;
    app::Battlefield battlefield;
};

void ReportFrames(benchmark::State& state) {
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void ClearAndPresent(benchmark::State& state) {
    const app::SdlLibraries sdl;
    const app::SoftwareCanvas canvas(ScreenWidth, ScreenHeight);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(canvas.Renderer(), 168, 212, 238, 255);
        SDL_RenderClear(canvas.Renderer());
        SDL_RenderPresent(canvas.Renderer());
    }
    ReportFrames(state);
}

void DrawBattlefield(benchmark::State& state) {
    const app::SdlLibraries sdl;
    const app::SoftwareCanvas canvas(ScreenWidth, ScreenHeight);
    BattlefieldScene world(static_cast<int>(state.range(0)));
    app::SceneRenderer renderer;
    for (auto _ : state) {
        renderer.Draw(canvas.Renderer(), *world.battlefield.camera, world.map.look, world.meshes);
        SDL_RenderPresent(canvas.Renderer());
    }
    state.counters["triangles"] = static_cast<double>(renderer.LastTriangleCount());
    ReportFrames(state);
}

/// The same frame with every triangle already projected, lit and sorted: what
/// is left is SDL's.
void SubmitReadyTriangles(benchmark::State& state) {
    const app::SdlLibraries sdl;
    const app::SoftwareCanvas canvas(ScreenWidth, ScreenHeight);
    BattlefieldScene world(static_cast<int>(state.range(0)));
    app::SceneRenderer renderer;
    renderer.Draw(canvas.Renderer(), *world.battlefield.camera, world.map.look, world.meshes);
    const std::vector<SDL_Vertex> vertices(renderer.LastVertices().begin(), renderer.LastVertices().end());
    const float horizon =
        app::SceneRenderer::HorizonRow(*world.battlefield.camera, world.map.look.groundHeight);
    const SDL_FRect ground{0.0F, horizon, static_cast<float>(ScreenWidth), ScreenHeight - horizon};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(canvas.Renderer(), 168, 212, 238, 255);
        SDL_RenderClear(canvas.Renderer());
        SDL_SetRenderDrawColor(canvas.Renderer(), 110, 154, 79, 255);
        SDL_RenderFillRectF(canvas.Renderer(), &ground);
        SDL_RenderGeometry(canvas.Renderer(), nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           nullptr, 0);
        SDL_RenderPresent(canvas.Renderer());
    }
    state.counters["triangles"] = static_cast<double>(vertices.size() / 3);
    ReportFrames(state);
}

// The game's drawing against submitting the same triangles ready-made: the ratio is the cost of
// transforming, culling, lighting and sorting on top of SDL's rasteriser.
void PrintSummary(const gravetap::bench::MedianReporter& medians) {
    std::printf("\n%-10s %14s %14s %8s\n", "capsules", "ready us", "game us", "ratio");
    for (const char* capsules : {"0", "200"}) {
        const auto* ready = medians.Find("SubmitReadyTriangles", capsules);
        const auto* game = medians.Find("DrawBattlefield", capsules);
        if (ready != nullptr && game != nullptr) {
            std::printf("%-10s %14.1f %14.1f %8.2f\n", capsules, ready->time, game->time,
                        game->time / ready->time);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (auto* family :
         {benchmark::RegisterBenchmark("ClearAndPresent", ClearAndPresent),
          benchmark::RegisterBenchmark("SubmitReadyTriangles", SubmitReadyTriangles)->Arg(0)->Arg(200),
          benchmark::RegisterBenchmark("DrawBattlefield", DrawBattlefield)->Arg(0)->Arg(200)}) {
        family->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
    }
    gravetap::bench::MedianReporter reporter("triangles", true);
    return gravetap::bench::RunWithSummary(argc, argv, reporter, PrintSummary);
}
