// The splash is one sequence from the show's end: the moon's turn, the two lines popping in one
// after the other, and the hide at its end.
#include "game/windows/NightSplash.h"

#include <fmt/format.h>

#include <glm/vec3.hpp>

#include "engine/localisation/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/fx/FXManager.h"
#include "game/windows/WindowFrame.h"
#include "game/windows/WindowServices.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

namespace {

using engine::Tween;
using WindowWidgets::Span;

constexpr glm::vec4 NightColour{0.04F, 0.05F, 0.16F, 1.0F};
constexpr glm::vec4 MoonColour{0.95F, 0.93F, 0.78F, 1.0F};
// Seconds from the start of the splash. A line takes 0.25 s to pop in, so the first is settled at
// 1.25 s, before the medals begin at 1.75 s.
constexpr float OtherTextAt = 1.0F;
constexpr float MedalTextAt = 1.75F;

}  // namespace

NightSplash& NightSplash::Build(engine::Scene& scene, engine::Transform& windowsParent,
                                engine::TweenEngine& tweens, const engine::Localisation& localisation) {
    return WindowFrame::BuildWindow<NightSplash>(
        scene, windowsParent,
        {.name = "NightSplash", .panelSize = {1080.0F, 1920.0F}, .panelColour = NightColour}, tweens,
        localisation);
}

// Builds one line of text with its own CanvasGroup, so each line can fade apart from the other.
// The label goes out through `label`, while the returned pair holds what the animation needs. The
// line spans 0.08 from `y`: 0.3 to 0.38 for the medals and 0.42 to 0.5 for the other text, which
// leaves a gap.
NightSplash::PopText NightSplash::MakePopText(engine::Scene& scene, const char* name,
                                              engine::Transform& panel, float y, engine::TextLabel*& label) {
    engine::TextLabel& text =
        WindowWidgets::AddText(scene, name, panel, Span({0.05F, y}, {0.95F, y + 0.08F}), 64.0F);
    label = &text;
    return PopText{.object = text.Owner(), .group = text.Owner().AddComponent<engine::CanvasGroup>()};
}

// MakePopText writes `_medalsText` and `_otherText` while the members are still being initialised.
// Those pointers must be declared ahead of the two PopText members if they have default
// initialisers, or the later initialisation would wipe what was written.
NightSplash::NightSplash(const WindowFrame& frame, engine::Scene& scene, engine::TweenEngine& tweens,
                         const engine::Localisation& localisation)
    : UpdatableWindowBase(frame.parts),
      _tweens(tweens),
      _moonTransform(
          WindowWidgets::AddImage(scene, "Moon", frame.panel, Span({0.3F, 0.55F}, {0.7F, 0.8F}), MoonColour)
              .Owner()
              .GetTransform()),
      _textWithMedal(MakePopText(scene, "MedalsText", frame.panel, 0.3F, _medalsText)),
      _otherTextGroup(MakePopText(scene, "OtherText", frame.panel, 0.42F, _otherText)) {
    frame.closeButton.Owner().SetActive(false);
    _otherText->SetTerm(localisation, "NightSplashText");
}

NightSplash::~NightSplash() {
    // The splash's callbacks hold `this` and references to the two lines, so the sequence must not
    // outlive the window.
    _sequence.Kill(false);
}

// Puts a plus before the count: 12 medals read "+12".
void NightSplash::OnUpdateInfo(const bignum::InfInt& medals) {
    _medalsText->SetText(fmt::format("+{}", medals.ToString()));
}

// The panel starts transparent so that the show animation has something to fade in from.
void NightSplash::Reset() {
    PanelCanvasGroup().SetAlpha(0.0F);
}

// Puts back what an earlier splash left behind: the lines switched on at full size and the moon
// turned. The moon needs its start angle each time because its turn is relative and would
// otherwise add up from show to show.
void NightSplash::OnShowStart() {
    for (const PopText* text : {&_textWithMedal, &_otherTextGroup}) {
        text->object.SetActive(false);
        text->object.GetTransform().SetLocalScale(glm::vec3(0.0F));
    }
    _moonTransform.SetLocalEulerAngles({0.0F, 0.0F, MoonStartDegrees});
    PanelTransform().SetLocalScale(glm::vec3(1.0F));
}

// Fades the panel and the blocker in together; the splash itself waits for OnShowEnd, called on
// completion.
void NightSplash::PlayShowAnimation() {
    CreateLastSequence()
        .Append(Tween::Fade(PanelCanvasGroup(), 1.0F, FadeSeconds))
        .Join(Tween::Fade(BlockCanvasGroup(), 1.0F, FadeSeconds))
        .OnComplete([this] { OnShowEnd(); })
        .Play();
}

void NightSplash::OnShowEnd() {
    // Drops an earlier splash, whose pending Hide could otherwise close this showing too soon.
    _sequence.Kill(false);
    engine::Sequence& splash = _tweens.CreateSequence();
    splash.Insert(0.0F, Tween::RotateLocalBy(_moonTransform, {0.0F, 0.0F, MoonTurnDegrees}, MoonTurnSeconds));
    // For the line at 1.0 s: it is switched on, grows to 1.1 and fades in until 1.2 s, then
    // settles to 1.0 by 1.25 s. The overshoot makes the pop.
    for (const auto& [at, text] :
         {std::pair{OtherTextAt, &_otherTextGroup}, std::pair{MedalTextAt, &_textWithMedal}}) {
        engine::SceneObject& object = text->object;
        engine::CanvasGroup& group = text->group;
        // Capturing by reference is sound although the callback runs after the loop: `object` and
        // `group` are themselves references, so the lambda refers to the line's own object and
        // group, not to loop variables.
        splash.InsertCallback(at, [&object, &group] {
            object.SetActive(true);
            group.SetAlpha(0.0F);
        });
        splash.Insert(at, Tween::Scale(object.GetTransform(), 1.1F, 0.2F));
        splash.Insert(at, Tween::Fade(group, 1.0F, 0.2F));
        splash.Insert(at + 0.2F, Tween::Scale(object.GetTransform(), 1.0F, 0.05F));
    }
    // The splash ends itself here, as its close button is switched off.
    splash.InsertCallback(SplashSeconds, [this] { Hide(); });
    _sequence = splash.Play();
}

// EndHide waits for both fades, which run side by side.
void NightSplash::PlayHideAnimation() {
    CreateLastSequence()
        .Append(Tween::Fade(PanelCanvasGroup(), 0.0F, FadeSeconds))
        .Join(Tween::Fade(BlockCanvasGroup(), 0.0F, FadeSeconds))
        .OnComplete([this] { EndHide(); })
        .Play();
}

// Without services there is no step to complete and no effect to play. With them the tutorial step
// is reported after each hide, while the medal shower also needs the effects manager.
void NightSplash::OnHideEnd() {
    if (_services == nullptr) {
        return;
    }
    _services->Tutorial().CompleteTutorialStep(shared::TutorialAction::FinishFirstNight);
    if (_services->effects != nullptr) {
        _services->effects->PlayMedalFX(_services->medalShowerSize);
    }
}

}  // namespace gravetap::windows
