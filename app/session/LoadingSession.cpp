// The loading screen has the game's own look, so the game's copy of it takes over unnoticed.
#include "app/session/LoadingSession.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/session/GameSession.h"
#include "app/session/IFrameRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/windows/FakeLoadingScreenView.h"
#include "game/windows/LoadingScreenController.h"

namespace gravetap::app {

LoadingSession::LoadingSession(int screenWidth, int screenHeight, GameBuilder buildGame, engine::WorkMode mode)
    : _buildGame(std::move(buildGame)), _loader(mode) {
    _loop.AddFrameSystem(_scheduler);
    _loop.AddFrameSystem(_tweens);
    engine::SceneObject& canvasObject = _scene->CreateObject("LoadingCanvas");
    _canvases.Add(canvasObject.AddComponent<engine::Canvas>());
    const windows::FakeLoadingScreenView::Widgets widgets =
        windows::FakeLoadingScreenView::BuildWidgets(*_scene, canvasObject.GetTransform(), "LoadingScreen");
    // The image belongs to the scene's objects, so this pointer must not be used once _scene is
    // gone.
    _progressFill = &widgets.fill;
    // ISceneLoader is a private base, so this conversion works only inside the class; the
    // controller's load request comes back through it to LoadSceneAsync.
    windows::ISceneLoader& loader = *this;
    widgets.root.AddComponent<windows::LoadingScreenController>(_scheduler, _tweens, loader, widgets.fill,
                                                             ProgressDuration);
    Resize(screenWidth, screenHeight);
}

// Left to reverse declaration order, the scheduler would be destroyed before the scene. The loader
// does go before _game, which the build's last step writes to.
LoadingSession::~LoadingSession() {
    // Its objects stop their routines and tweens, so those go after it.
    _scene.reset();
}

// The loader comes after the loop, so a load requested during this frame gets its first update in
// the same call.
void LoadingSession::RunFrame(double seconds) {
    _loop.RunFrame(seconds);
    _loader.Update();
}

void LoadingSession::WaitForLoad() {
    _loader.WaitForWorker();
}

// The order of the tests matters: _game is looked at only after the operation is done, because
// until then a worker may still be writing it.
bool LoadingSession::IsGameReady() const noexcept {
    const engine::SceneLoadOperation* operation = _loader.Operation();
    return operation != nullptr && operation->IsDone() && _game != nullptr;
}

std::unique_ptr<GameSession> LoadingSession::TakeGame() {
    if (!IsGameReady()) {
        return nullptr;
    }
    // Must come before the move, which empties _game and so makes every later call return null.
    _game->Loading().ContinueProgressFrom(_progressFill->FillAmount());
    return std::move(_game);
}

void LoadingSession::Resize(int width, int height) {
    _screenWidth = std::max(width, 1);
    _screenHeight = std::max(height, 1);
    _canvases.SetScreenSize({static_cast<float>(_screenWidth), static_cast<float>(_screenHeight)});
}

void LoadingSession::Draw(IFrameRenderer& renderer) const {
    renderer.Draw(nullptr, _look, _meshes, _canvases, nullptr);
}

// The name is copied because the steps may run after the caller's view has ended. An unknown name
// throws inside a step, not here, so it fails as a load.
engine::SceneLoadOperation& LoadingSession::LoadSceneAsync(std::string_view sceneName) {
    std::string name(sceneName);
    if (sceneName != windows::LoadingScreenController::GameSceneName) {
        return _loader.Start(name, engine::WorkSteps().Then([name] {
            throw std::invalid_argument("there is no scene named \"" + name + "\"");
        }));
    }
    return _loader.Start(name, _buildGame(_game));
}

}  // namespace gravetap::app
