// A 100 × 100 canvas drawn at one pixel per unit over black by the game's renderer, for the tests
// of what the interface looks like on screen.
#pragma once

#include <gtest/gtest.h>

#include "app/map/BattlefieldMap.h"
#include "app/render/FontLibrary.h"
#include "app/render/GameRenderer.h"
#include "app/render/SdlLibraries.h"
#include "app/render/SoftwareCanvas.h"
#include "engine/render/MeshRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::tests {

// Sets up a scene with one canvas whose reference resolution equals the screen size, so a widget's
// units are pixels on the software canvas. Tests hang widgets below root, call Draw and read
// pixels from the canvas it returns. A change to a widget shows only after the next Draw.
// GoogleTest builds a new fixture for each test, so no widget or texture carries over.
class UiCanvasRig : public ::testing::Test {
protected:
    static constexpr int Size = 100;
    static constexpr glm::vec4 White{1.0F};

    UiCanvasRig() {
        canvases.SetScreenSize({Size, Size});
        engine::SceneObject& canvasObject = scene.CreateObject("Canvas");
        auto& uiCanvas = canvasObject.AddComponent<engine::Canvas>();
        uiCanvas.SetReferenceResolution({Size, Size});
        // Draw hands the renderer this stack and not the scene, so a widget shows only through a
        // canvas added here.
        canvases.Add(uiCanvas);
        root = &canvasObject;
    }

    /// A widget of that size in the middle of its parent.
    engine::SceneObject& AddWidget(const char* name, engine::SceneObject& parent, glm::vec2 size) {
        // A 40 by 40 widget under root covers pixels 30 to 69 on both axes.
        engine::SceneObject& widget = scene.CreateObject(name, &parent.GetTransform());
        widget.AddComponent<engine::RectTransform>(
            engine::RectPlacement{glm::vec2{0.5F}, glm::vec2{0.5F}, glm::vec2{0.5F}, glm::vec2{0.0F}, size});
        return widget;
    }

    engine::Image& AddImage(const char* name, engine::SceneObject& parent, glm::vec2 size = {Size, Size}) {
        auto& image = AddWidget(name, parent, size).AddComponent<engine::Image>();
        image.SetColour(White);
        return image;
    }

    const app::SoftwareCanvas& Draw() {
        renderer.Draw(nullptr, look, meshes, canvases, nullptr);
        SDL_RenderPresent(canvas.Renderer());
        return canvas;
    }

    // Members are built in this order and destroyed in reverse: the renderer is built from canvas
    // and fonts, so both come before it, and SDL comes before them all.
    app::SdlLibraries sdl;
    app::FontLibrary fonts{DataRoot() / "fonts"};
    app::SoftwareCanvas canvas{Size, Size};
    app::GameRenderer renderer{canvas.Renderer(), fonts};
    app::SceneLook look;
    engine::MeshRegistry meshes;
    engine::CanvasStack canvases;
    engine::Scene scene;
    engine::SceneObject* root = nullptr;
};

}  // namespace gravetap::tests
