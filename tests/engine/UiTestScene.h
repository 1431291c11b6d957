// A scene with one canvas on a portrait screen and helpers to put widgets on it, for the
// interface tests. Points are given in canvas units (y up) and turned into screen pixels.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/RectTransform.h"

namespace gravetap::tests {

struct UiTestScene {
    engine::CanvasStack canvases;
    engine::Scene scene;
    engine::SceneObject& root;
    engine::Canvas& canvas;

    explicit UiTestScene(glm::vec2 screen = {1080.0F, 1920.0F})
        : root(scene.CreateObject("Canvas")), canvas(root.AddComponent<engine::Canvas>()) {
        canvases.Add(canvas);
        canvases.SetScreenSize(screen);
    }

    /// A widget placed by its own values.
    engine::SceneObject& Widget(std::string name, engine::SceneObject& parent,
                                const engine::RectPlacement& placement) {
        engine::SceneObject& object = scene.CreateObject(std::move(name), &parent.GetTransform());
        object.AddComponent<engine::RectTransform>(placement);
        return object;
    }

    /// A widget whose bottom left corner sits `position` units from its parent's bottom left.
    engine::SceneObject& Box(std::string name, engine::SceneObject& parent, glm::vec2 position,
                             glm::vec2 size) {
        return Widget(
            std::move(name), parent,
            engine::RectPlacement{glm::vec2{0.0F}, glm::vec2{0.0F}, glm::vec2{0.0F}, position, size});
    }

    engine::SceneObject& Box(std::string name, glm::vec2 position, glm::vec2 size) {
        return Box(std::move(name), root, position, size);
    }

    /// Screen pixels of a canvas point.
    [[nodiscard]] glm::vec2 Screen(glm::vec2 canvasPoint) const {
        return canvas.CanvasToScreen().ApplyToPoint(canvasPoint);
    }
};

}  // namespace gravetap::tests
