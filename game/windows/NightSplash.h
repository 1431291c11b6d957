// The night's farewell: the moon turns, a line says the day begins and the medals gained pop in,
// then the splash fades away on the new cycle's field.
#pragma once

#include "engine/tween/SequenceHandle.h"
#include "game/bignum/InfInt.h"
#include "game/ui/UpdatableWindowBase.h"

namespace gravetap::engine {
class CanvasGroup;
class Localisation;
class Scene;
class SceneObject;
class TextLabel;
class Transform;
class TweenEngine;
}  // namespace gravetap::engine

namespace gravetap::windows {

struct WindowFrame;
struct WindowServices;

class NightSplash final : public ui::UpdatableWindowBase<bignum::InfInt> {
public:
    static constexpr float FadeSeconds = 0.5F;
    static constexpr float MoonStartDegrees = 25.0F;
    static constexpr float MoonTurnDegrees = -75.0F;
    static constexpr float MoonTurnSeconds = 2.0F;
    /// From the show's end to the splash hiding itself.
    static constexpr float SplashSeconds = 4.0F;

    static NightSplash& Build(engine::Scene& scene, engine::Transform& windowsParent,
                              engine::TweenEngine& tweens, const engine::Localisation& localisation);

    NightSplash(const WindowFrame& frame, engine::Scene& scene, engine::TweenEngine& tweens,
                const engine::Localisation& localisation);
    ~NightSplash() override;

    void Inject(const WindowServices& services) noexcept { _services = &services; }

protected:
    void OnUpdateInfo(const bignum::InfInt& medals) override;
    void Reset() override;
    void OnShowStart() override;
    void OnShowEnd() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    /// The medals gained fly to the HUD's counter as the day begins; the first night's lesson ends.
    void OnHideEnd() override;

private:
    struct PopText {
        engine::SceneObject& object;
        engine::CanvasGroup& group;
    };

    static PopText MakePopText(engine::Scene& scene, const char* name, engine::Transform& panel, float y,
                               engine::TextLabel*& label);

    engine::TweenEngine& _tweens;
    engine::Transform& _moonTransform;
    engine::TextLabel* _medalsText = nullptr;
    engine::TextLabel* _otherText = nullptr;
    PopText _textWithMedal;
    PopText _otherTextGroup;
    engine::SequenceHandle _sequence;
    const WindowServices* _services = nullptr;
};

}  // namespace gravetap::windows
