// A headless frame loop with our ad network on a canvas: the scheduler steps first, then the
// dispatcher is drained, as the game's runtime does. Clicks go through the interface's event
// system at the widget's centre, as a player's would.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/ads/AdNetwork.h"
#include "engine/input/PointerEvent.h"
#include "engine/loop/GameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/threading/MainThreadDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiEventSystem.h"

namespace gravetap::tests {

class DispatcherDrain final : public engine::IFrameSystem {
public:
    explicit DispatcherDrain(engine::MainThreadDispatcher& dispatcher) noexcept : _dispatcher(dispatcher) {}
    void FrameStep(const engine::GameTime& /*time*/) override { _dispatcher.Drain(); }

private:
    engine::MainThreadDispatcher& _dispatcher;
};

struct AdNetworkRig {
    static constexpr double FrameLength = 1.0 / 60.0;

    engine::CanvasStack canvases;
    engine::Scene scene;
    engine::SceneObject& canvasObject = scene.CreateObject("AdsCanvas");
    engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();
    engine::GameLoop loop{scene};
    engine::Scheduler scheduler{loop.Time()};
    engine::MainThreadDispatcher mainThread;
    DispatcherDrain drain{mainThread};
    engine::UiEventSystem events{canvases};
    engine::AdNetwork network;

    explicit AdNetworkRig(const engine::AdNetworkSettings& settings)
        : network(settings, {.scene = scene, .panelParent = canvasObject.GetTransform(), .scheduler = scheduler},
                  "DejaVuSans") {
        canvases.Add(canvas);
        loop.AddFrameSystem(scheduler);
        loop.AddFrameSystem(drain);
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.RunFrame(FrameLength);
        }
    }
    /// Frames of 1/60 s until at least `seconds` have passed.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    [[nodiscard]] std::int64_t Frame() const { return loop.Time().frameCount; }

    /// A tap at the button's centre; true when the event system sent it to that button.
    bool Click(const engine::Button& button) {
        const glm::vec2 centre = engine::LayoutOf(button.Owner()).ScreenBounds().Center();
        if (events.Raycast(centre) != &button.Owner()) {
            return false;
        }
        events.PointerDown(engine::MousePointerId, centre);
        events.PointerUp(engine::MousePointerId, centre);
        return true;
    }
};

}  // namespace gravetap::tests
