// The break's order: the backdrop darkens first, so the field is cleared out of sight; the message is
// written after the rewind, while the panel is still invisible, so it tells of this break.
#include "game/windows/BarricadesBrokenWindow.h"

#include <algorithm>
#include <glm/vec3.hpp>

#include "engine/localisation/Localisation.h"
#include "engine/logging/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/BarricadesController.h"
#include "game/combat/IBarricadesBreakReset.h"
#include "game/combat/ITutorialBarricades.h"
#include "game/shared/Signals.h"
#include "game/ui/MessageWindowAnimation.h"
#include "game/waves/ZombieFactory.h"
#include "game/waves/ZombieManager.h"
#include "game/world/MapData.h"
#include "game/zombies/ZombieCollection.h"

namespace gravetap::windows {

namespace MessageWindowAnimation = ui::MessageWindowAnimation;

BarricadesBrokenWindow::BarricadesBrokenWindow(const ui::WindowParts& parts, const Texts& texts,
                                               engine::TweenEngine& tweens,
                                               const engine::Localisation& localisation,
                                               shared::Signals& signals) noexcept
    : WindowBase(parts), _texts(texts), _tweens(tweens), _localisation(localisation), _signals(signals) {}

BarricadesBrokenWindow::~BarricadesBrokenWindow() {
    StopPanelRoutine();
}

// Services holds references and so cannot be assigned; emplace builds it anew, which also lets a
// second call replace the first set.
void BarricadesBrokenWindow::Inject(const Services& services) noexcept {
    _services.emplace(services);
}

// Reads the services unchecked, so callers must make sure they were injected. Without a tutorial
// the lesson counts as over.
bool BarricadesBrokenWindow::IsDeathUnlocked() const {
    return _services->tutorial == nullptr || _services->tutorial->IsDeathUnlocked();
}

// ---- show ---------------------------------------------------------------------------------------

void BarricadesBrokenWindow::OnShowStart() {
    // Runs before the fade-in. The panel starts at zero scale and zero alpha, so an old message
    // cannot be seen while the backdrop darkens.
    _texts.fakeHud.CopyFrom(_services ? _services->mainUI : nullptr);
    BlockCanvasGroup().SetAlpha(0.0F);
    PanelTransform().SetLocalScale(glm::vec3(0.0F));
    PanelCanvasGroup().SetAlpha(0.0F);
}

void BarricadesBrokenWindow::PlayShowAnimation() {
    // The reset hangs on the fade's completion: OnShowEnd clears the field, and only then does the
    // panel get its own sequence.
    MessageWindowAnimation::AppendBackdropFadeIn(CreateLastSequence(), BlockCanvasGroup())
        .OnComplete([this] { OnShowEnd(); })
        .Play();
}

void BarricadesBrokenWindow::OnShowEnd() {
    if (!_services) {
        engine::Log::Error("BarricadesBrokenWindow: shown before its services were injected; nothing reset");
        return;
    }
    // The rewind count comes out of the reset, so the reset has to run before the message that
    // quotes it is formatted.
    _wavesRewind = ResetField();
    _texts.message.SetText(_localisation.Format(MessageTerm, _wavesRewind));
    StartPanelRoutine();
}

int BarricadesBrokenWindow::ResetField() {
    const Services& services = *_services;
    // Read before any reset, since the wave number is compared again at the end: from wave 12 back
    // to wave 9 gives 3. A number that did not fall gives 0, never a negative count.
    const int waveBefore = services.zombieManager.WaveNumber;
    services.mapData.OnBarricadesBroken();
    if (services.characterCollection != nullptr) {
        services.characterCollection->OnBarricadesBroken();
    }
    services.zombieManager.OnBarricadesBroken();
    services.spawner.Reset();
    services.zombieCollection.OnBarricadesBroken();
    return std::max(0, waveBefore - services.zombieManager.WaveNumber);
}

void BarricadesBrokenWindow::StartPanelRoutine() {
    // A routine left from an earlier showing would still carry its own timed Hide, so it is
    // stopped before the new one is made.
    StopPanelRoutine();
    engine::Sequence& routine = _tweens.CreateSequence();
    MessageWindowAnimation::AppendPanelPop(routine, PanelTransform(), PanelCanvasGroup())
        .InsertCallback(MessageWindowAnimation::HideAfterSeconds, [this] { Hide(); });
    _panelRoutine = routine.Play();
}

void BarricadesBrokenWindow::StopPanelRoutine() {
    // The routine's callback captures this window, which is why the destructor comes through here
    // too. Clearing the handle afterwards leaves nothing to kill twice, and the first start calls
    // this with a handle that is still empty.
    _panelRoutine.Kill(false);
    _panelRoutine = {};
}

// ---- hide ---------------------------------------------------------------------------------------

void BarricadesBrokenWindow::OnHideStart() {
    // The pending timed Hide must not fire once hiding is under way, whatever started it.
    StopPanelRoutine();
    if (!_services) {
        return;
    }
    // The barricades are rebuilt as the fade-out starts, while the next wave waits for OnHideEnd,
    // so zombies do not arrive before the barricades stand again.
    _services->barricades.Reset();
    if (_services->tutorial != nullptr) {
        // The lesson is offered first and the unlock asked afterwards, so the repair check runs
        // only if the death lesson is over at that point.
        _services->tutorial->StartBarricadesBreakTutorial();
        if (_services->tutorial->IsDeathUnlocked()) {
            _services->tutorial->CheckAfterDeserialize();
        }
    }
}

void BarricadesBrokenWindow::PlayHideAnimation() {
    MessageWindowAnimation::AppendFadeOut(CreateLastSequence(), PanelCanvasGroup(), BlockCanvasGroup())
        .OnComplete([this] { EndHide(); })
        .Play();
}

// The first time, the tutorial's death window restarts the waves when it closes instead.
void BarricadesBrokenWindow::OnHideEnd() {
    // The services are tested first because IsDeathUnlocked dereferences them.
    if (_services && IsDeathUnlocked()) {
        _signals.Get<shared::StartNewWaveSignal>().Fire();
    }
}

}  // namespace gravetap::windows
