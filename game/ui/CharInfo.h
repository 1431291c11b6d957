// One fighter's line on the HUD: its damage in short form coloured by damage kind, the kind's icon,
// and the shot bar, which for fast attackers gives way to a running bar (a fill that refills four
// times a second would only flicker). Texts are laid out again only when the damage changes.
#pragma once

#include <string>

#include "engine/tween/SequenceHandle.h"
#include "game/bignum/InfInt.h"
#include "game/shared/Character.h"
#include "game/shared/DamageType.h"

namespace gravetap::engine {
class Image;
class SceneObject;
class TextLabel;
class TweenEngine;
}  // namespace gravetap::engine

namespace gravetap::ui {
class KindColours;
class KindPalette;
}  // namespace gravetap::ui

namespace gravetap::ui {

class SpriteConfigAsset;
class TMPTextMaterial;

class CharInfo {
public:
    /// One pass of the running bar, seconds.
    static constexpr float FastBarSeconds = 0.4F;

    struct Parts {
        engine::SceneObject& root;
        engine::TextLabel& damageText;
        engine::Image& damageTypeImage;
        TMPTextMaterial& textMaterial;
        engine::Image& cooldownProgress;
        engine::Image& progressFast;
    };

    /// Without `colours` the damage keeps its font look's colour in every palette.
    CharInfo(shared::Character character, const Parts& parts, engine::TweenEngine& tweens,
             const SpriteConfigAsset& sprites, const KindColours* colours = nullptr);
    CharInfo(const CharInfo&) = delete;
    CharInfo& operator=(const CharInfo&) = delete;
    ~CharInfo();

    [[nodiscard]] shared::Character GetCharacter() const noexcept { return _character; }
    [[nodiscard]] engine::SceneObject& Root() const noexcept { return _parts.root; }

    void UpdateInfo(float cooldownFill, const bignum::InfInt& damage, shared::DamageType damageType);
    /// Damage text, icon and look; a damage kind without an icon is a configuration error.
    void UpdateInfo(const bignum::InfInt& damage, shared::DamageType damageType);
    void UpdateInfo(float cooldownFill);
    /// The running bar of a fast fighter instead of its cooldown bar; not `running`, it stands full
    /// (a bar refilling several times a second is a blink).
    void ShowFastBar(bool show, bool running = true);
    [[nodiscard]] bool FastBarActivated() const noexcept { return _fastBarActivated; }
    [[nodiscard]] bool FastBarRuns() const noexcept { return _fastBarActivated && _fastBarRuns; }
    /// Fill shown, fast bar hidden.
    void Reset();

private:
    shared::Character _character;
    Parts _parts;
    engine::TweenEngine& _tweens;
    const SpriteConfigAsset& _sprites;
    const KindColours* _colours;
    const KindPalette* _shownPalette = nullptr;
    bignum::InfInt _shownDamage;
    shared::DamageType _shownType = shared::DamageType::None;
    bignum::Notation _shownNotation = bignum::Notation::Short;
    bool _hasDamage = false;
    bool _fastBarActivated = false;
    bool _fastBarRuns = false;
    std::string _text;
    engine::SequenceHandle _fastBarSequence;
};

}  // namespace gravetap::ui
