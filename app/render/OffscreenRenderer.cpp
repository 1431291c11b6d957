// The canvas is made on first use, so a headless run that takes no screenshot never makes one.
#include "app/render/OffscreenRenderer.h"

#include "app/session/GameSession.h"

namespace gravetap::app {

const SoftwareCanvas& OffscreenRenderer::Draw(const GameSession& session) {
    if (_canvas == nullptr || _canvas->Width() != session.ScreenWidth() ||
        _canvas->Height() != session.ScreenHeight()) {
        _renderer.reset();
        _canvas = std::make_unique<SoftwareCanvas>(session.ScreenWidth(), session.ScreenHeight());
        _renderer = std::make_unique<GameRenderer>(_canvas->Renderer(), _fonts);
    }
    session.Draw(*_renderer);
    SDL_RenderPresent(_canvas->Renderer());
    return *_canvas;
}

bool OffscreenRenderer::SaveScreenshot(const GameSession& session, const std::filesystem::path& file,
                                       std::string& error) {
    return Draw(session).SavePng(file, error);
}

}  // namespace gravetap::app
