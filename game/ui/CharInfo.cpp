// The shown damage is kept beside the label so a repeated update neither formats nor lays out.
#include "game/ui/CharInfo.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/KindColours.h"
#include "game/ui/SpriteConfigAsset.h"
#include "game/ui/TMPTextMaterial.h"

namespace gravetap::ui {

namespace {
/// Room for the longest short form ("999,9 TrlTrlTrl" and more) without growing.
constexpr std::size_t TextCapacity = 48;
}  // namespace

CharInfo::CharInfo(shared::Character character, const Parts& parts, engine::TweenEngine& tweens,
                   const SpriteConfigAsset& sprites, const KindColours* colours)
    : _character(character), _parts(parts), _tweens(tweens), _sprites(sprites), _colours(colours) {
    _text.reserve(TextCapacity);
    // Hides the running bar to match _fastBarActivated, which starts false.
    _parts.progressFast.Owner().SetActive(false);
}

CharInfo::~CharInfo() {
    // The running bar loops without end, so it is stopped here before the image reference it fills
    // can go stale.
    _fastBarSequence.Kill(false);
}

void CharInfo::UpdateInfo(float cooldownFill, const bignum::InfInt& damage, shared::DamageType damageType) {
    UpdateInfo(damage, damageType);
    UpdateInfo(cooldownFill);
}

void CharInfo::UpdateInfo(const bignum::InfInt& damage, shared::DamageType damageType) {
    // Palettes are told apart by address, and null stands for having no colours at all.
    const KindPalette* palette = _colours != nullptr ? &_colours->Current() : nullptr;
    // _hasDamage lets the first call through: a zero damage of kind None in short notation would
    // otherwise match the initial fields and leave the label unwritten. The notation is compared
    // because the same number reads differently once it changes.
    if (_hasDamage && damageType == _shownType && damage == _shownDamage &&
        bignum::InfInt::DisplayNotation() == _shownNotation && palette == _shownPalette) {
        return;
    }
    _parts.damageTypeImage.SetSpriteName(_sprites.GetCharInfoDamageIcon(damageType));
    if (damageType != _shownType || palette != _shownPalette) {
        _parts.textMaterial.SetMaterialByDamageType(damageType);
        // The safe palette's colours stand in for the font looks' own; the icon beside carries the shape.
        const KindLook* look = palette != nullptr && palette->HasMarkers() ? palette->Find(damageType) : nullptr;
        if (look != nullptr) {
            // Comes after the material so that the palette's colour has the last word; the label's
            // own alpha is kept.
            _parts.damageText.SetColour(glm::vec4(look->colour, _parts.damageText.Colour().a));
        }
        _shownPalette = palette;
    }
    // Clearing keeps the reserved capacity, so the text is rebuilt in the same buffer.
    _text.clear();
    damage.AppendShortString(_text);
    _parts.damageText.SetText(_text);
    _shownDamage.Set(damage);
    _shownType = damageType;
    _shownNotation = bignum::InfInt::DisplayNotation();
    _hasDamage = true;
}

void CharInfo::UpdateInfo(float cooldownFill) {
    _parts.cooldownProgress.SetFillAmount(cooldownFill);
}

void CharInfo::ShowFastBar(bool show, bool running) {
    _fastBarActivated = show;
    _fastBarRuns = running;
    _parts.cooldownProgress.Owner().SetActive(!show);
    _parts.progressFast.Owner().SetActive(show);
    // The earlier loop is stopped first, or two sequences would drive the same fill. A repeated
    // call with the same arguments therefore restarts the running bar from empty.
    _fastBarSequence.Kill(false);
    _fastBarSequence = {};
    if (show && !running) {
        _parts.progressFast.SetFillAmount(1.0F);
    } else if (show) {
        // A bar that stood full before is at 1, so it is emptied to give the tween to 1 its whole
        // range. At 0.4 seconds a pass, it fills two and a half times a second.
        _parts.progressFast.SetFillAmount(0.0F);
        engine::Sequence& sequence = _tweens.CreateSequence();
        _fastBarSequence = sequence.Append(engine::Tween::Fill(_parts.progressFast, 1.0F, FastBarSeconds))
                               .SetLoops(-1)
                               .Play();
    }
}

void CharInfo::Reset() {
    // The default `running` stores true, yet FastBarRuns stays false because it also needs the
    // fast bar shown. The remembered damage is left alone, so an unchanged damage is still skipped
    // afterwards.
    ShowFastBar(false);
}

}  // namespace gravetap::ui
