// The cost of drawing one frame of the battlefield offscreen with the software
// renderer: the authored map with 200 zombie-sized capsules on the road,
// against baselines measured in the same run: an empty frame (clear and
// present) and the same triangles submitted ready-made, so that the difference
// is the renderer's own transform, culling, lighting and sorting work.
// Then the whole game's frame with and without the HUD over it (every line and
// button shown, 200 capsules on the road): the HUD's share of a frame, and the
// allocations of a steady frame and of a frame after a paid hit.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "app/ShippedData.h"
#include "app/map/BattlefieldBuilder.h"
#include "app/map/BattlefieldMap.h"
#include "app/render/FontLibrary.h"
#include "app/render/GameRenderer.h"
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
#include "game/bignum/InfInt.h"
#include "game/root/GameInstaller.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Character.h"
#include "game/tutorial/UIUnlockState.h"
#include "game/ui/MainUIController.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/AllocationCounter.h"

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

/// The game a minute in, every HUD line and button shown, 200 more capsules on the road.
class HudField {
public:
    HudField() {
        game.RunFrames(240);
        root::GameInstaller& installer = game.session.Game();
        ui::MainUIController& hud = installer.GetMainUI();
        hud.OnUpdateUiUnlockState(tutorial::UIUnlockState::ArsenalFriends);
        hud.ShowNightButton(true);
        const bignum::InfInt damage(123456789);
        for (const shared::Character fighter :
             {shared::Character::Hand, shared::Character::Panda, shared::Character::Kitty, shared::Character::Lizard,
              shared::Character::Racoon, shared::Character::Pig, shared::Character::Hedgehog,
              shared::Character::Squirrel, shared::Character::Mole}) {
            hud.OnCharDeserialize(fighter, true, damage, shared::DamageType::Fire);
        }
        const auto zombie = std::make_shared<const engine::Mesh>(engine::Mesh::Capsule(0.3F, 1.8F));
        for (int index = 0; index < 200; ++index) {
            engine::SceneObject& object = installer.Runtime().GetScene().CreateObject("Capsule");
            object.GetTransform().SetPosition(
                {-2.0F + static_cast<float>(index % 8) * 0.55F, 0.9F, 3.0F + static_cast<float>(index / 8) * 1.7F});
            object.AddComponent<engine::MeshRenderer>(installer.Runtime().Meshes(), zombie,
                                                      glm::vec3{0.35F, 0.55F, 0.3F});
        }
        game.RunFrames(30);  // the pops are over
    }

    void ShowHud(bool shown) {
        for (engine::SceneObject* object : game.session.Game().Runtime().GetScene().Roots()) {
            if (object->Name() == "HudCanvas") {
                object->SetActive(shown);
            }
        }
    }

    void Draw() {
        game.session.Draw(renderer);
        SDL_RenderPresent(canvas.Renderer());
    }

    /// What a paid hit and a physics step tell the HUD.
    void PaidHit() {
        game.session.Game().GetProfileManager().AddGold(bignum::InfInt::One);
        game.session.Game().GetMainUI().UpdateCharacterInfo(shared::Character::Panda, 0.5F, 0.8F, nullptr,
                                                            shared::DamageType::None, {});
    }

    tests::HeadlessGame game;
    app::FontLibrary fonts{tests::DataRoot() / "fonts"};
    app::SoftwareCanvas canvas{ScreenWidth, ScreenHeight};
    app::GameRenderer renderer{canvas.Renderer(), fonts};
};

/// Arg 0: the field alone; 1: the HUD over it. Arg 2: the HUD after a paid hit every frame.
void DrawGameFrame(benchmark::State& state) {
    const app::SdlLibraries sdl;
    HudField field;
    field.ShowHud(state.range(0) != 0);
    for (int warm = 0; warm < 10; ++warm) {
        field.Draw();
    }
    const tests::AllocationCounter counter;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = counter.Count();
        if (state.range(0) == 2) {
            field.PaidHit();
        }
        field.Draw();
        allocations += counter.Count() - before;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    ReportFrames(state);
}

/// Only what the HUD does for a paid hit, without drawing: must allocate nothing.
void HudPaidHit(benchmark::State& state) {
    const app::SdlLibraries sdl;
    HudField field;
    field.PaidHit();
    const tests::AllocationCounter counter;
    for (auto _ : state) {
        field.PaidHit();
    }
    state.counters["allocs/hit"] =
        static_cast<double>(counter.Count()) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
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
    const auto* field = medians.Find("DrawGameFrame", "0");
    const auto* hud = medians.Find("DrawGameFrame", "1");
    const auto* hit = medians.Find("DrawGameFrame", "2");
    if (field != nullptr && hud != nullptr && hit != nullptr) {
        std::printf("\n%-28s %10s %8s\n", "whole frame", "us", "ratio");
        std::printf("%-28s %10.1f %8.2f\n", "battlefield alone", field->time, 1.0);
        std::printf("%-28s %10.1f %8.2f\n", "with the HUD", hud->time, hud->time / field->time);
        std::printf("%-28s %10.1f %8.2f\n", "with the HUD, a hit a frame", hit->time, hit->time / field->time);
        std::printf("HUD alone: %.2f of the battlefield's frame\n", (hud->time - field->time) / field->time);
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (auto* family :
         {benchmark::RegisterBenchmark("ClearAndPresent", ClearAndPresent),
          benchmark::RegisterBenchmark("SubmitReadyTriangles", SubmitReadyTriangles)->Arg(0)->Arg(200),
          benchmark::RegisterBenchmark("DrawBattlefield", DrawBattlefield)->Arg(0)->Arg(200),
          benchmark::RegisterBenchmark("DrawGameFrame", DrawGameFrame)->Arg(0)->Arg(1)->Arg(2),
          benchmark::RegisterBenchmark("HudPaidHit", HudPaidHit)}) {
        family->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
    }
    gravetap::bench::MedianReporter reporter("triangles", true);
    return gravetap::bench::RunWithSummary(argc, argv, reporter, PrintSummary);
}
