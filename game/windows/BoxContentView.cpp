// When the part completes a grade, the item has moved on before the reveal is drawn: the reveal then
// uses the grade just reached (or the top one), never a grade that does not exist.
#include "game/windows/BoxContentView.h"

#include <fmt/format.h>

#include <glm/vec3.hpp>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/progression/OpenedBox.h"
#include "game/progression/PuzzleItem.h"
#include "game/ui/SpriteConfigAsset.h"
#include "game/windows/WindowSprites.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

namespace {

using WindowWidgets::Span;

constexpr glm::vec4 GasolineColour{0.35F, 0.75F, 0.90F, 1.0F};
constexpr glm::vec4 IconColour{0.30F, 0.32F, 0.40F, 1.0F};
constexpr glm::vec4 PieceColour{1.0F, 0.97F, 0.80F, 1.0F};

}  // namespace

// The members are built in the order the header declares them, and the later ones need the
// earlier: the root before its children, the gasoline image before its text, the icon before its
// piece. The back is the root's first child, so it lies under the others. Switching the gasoline
// or the icon off takes its child along, while the item text hangs on the root and stays in both
// cases.
BoxContentView::BoxContentView(engine::Scene& scene, engine::Transform& parent, engine::TweenEngine& tweens)
    : _tweens(tweens),
      _root(WindowWidgets::AddImage(scene, "BoxContentView", parent, Span({0.15F, 0.3F}, {0.85F, 0.7F}),
                                    glm::vec4{0.0F, 0.0F, 0.0F, 0.6F})
                .Owner()),
      _canvasGroup(_root.AddComponent<engine::CanvasGroup>()),
      _back(WindowWidgets::AddImage(scene, "Back", _root.GetTransform(), Span({0.05F, 0.05F}, {0.95F, 0.95F}),
                                    glm::vec4{1.0F})),
      _gasoline(WindowWidgets::AddImage(scene, "Gasoline", _root.GetTransform(),
                                        Span({0.2F, 0.2F}, {0.8F, 0.8F}), GasolineColour)),
      _gasolineText(WindowWidgets::AddText(scene, "Text", _gasoline.Owner().GetTransform(),
                                           engine::RectPlacement::FillParent(), 48.0F)),
      _icon(WindowWidgets::AddImage(scene, "Puzzle", _root.GetTransform(), Span({0.2F, 0.2F}, {0.8F, 0.8F}),
                                    IconColour)),
      _pieceImage(WindowWidgets::AddImage(scene, "Piece", _icon.Owner().GetTransform(),
                                          engine::RectPlacement::FillParent(), PieceColour)),
      _itemText(WindowWidgets::AddText(scene, "ItemText", _root.GetTransform(),
                                       Span({0.05F, 0.0F}, {0.95F, 0.2F}), 36.0F)) {
    _root.SetActive(false);
}

BoxContentView::~BoxContentView() {
    // The sequence's completion callback captures this view, so it must not outlive it.
    _sequence.Kill(false);
}

void BoxContentView::BringToFront() {
    _root.GetTransform().SetAsLastSibling();
}

const engine::SceneObject& BoxContentView::Gasoline() const noexcept {
    return _gasoline.Owner();
}
const engine::SceneObject& BoxContentView::Puzzle() const noexcept {
    return _icon.Owner();
}
glm::vec4 BoxContentView::BackColour() const noexcept {
    return _back.Colour();
}

void BoxContentView::Play(const progression::OpenedBox& opened, const progression::PuzzleItem* item,
                          const ui::SpriteConfigAsset& sprites) {
    // A reveal may still be running when the next box is opened. It is ended before anything is
    // set up, because its completion hides the root; then scale and alpha go back to their
    // starting values, as a finished reveal leaves them at 1 and 0.
    _sequence.Kill(true);
    _root.SetActive(false);
    _root.GetTransform().SetLocalScale(glm::vec3(0.0F));
    _canvasGroup.SetAlpha(1.0F);

    _root.SetActive(true);
    // All three are needed for the picture: a new part, one actually drawn, and its item.
    // Otherwise the gasoline is shown, with the part's id under it if there was a part, as for a
    // duplicate.
    const bool showsPart = !opened.isDuplicate && opened.part.has_value() && item != nullptr;
    _gasoline.Owner().SetActive(!showsPart);
    _icon.Owner().SetActive(showsPart);
    _back.Owner().SetActive(showsPart);
    _gasolineText.SetText(fmt::format("+{}", opened.gasoline));
    if (showsPart) {
        ShowPart(opened, *item, sprites);
    } else {
        _itemText.SetText(opened.part ? opened.part->id : std::string());
    }
    // The pop takes the first 0.3 s, the fade starts at 2.3 s and ends at 2.6 s, so the reveal
    // stands at full size for about 2 s. The root is then switched off.
    _sequence = _tweens.CreateSequence()
                    .Append(engine::Tween::Scale(_root.GetTransform(), 1.0F, PopSeconds))
                    .Insert(FadeStartSeconds, engine::Tween::Fade(_canvasGroup, 0.0F, FadeSeconds))
                    .OnComplete([this] { _root.SetActive(false); })
                    .Play();
}

void BoxContentView::ShowPart(const progression::OpenedBox& opened, const progression::PuzzleItem& item,
                              const ui::SpriteConfigAsset& sprites) {
    // Must run after the part has been credited to the item, because it tells a completed grade by
    // the part being absent from the opened ones.
    const auto& next = item.NextLevelData();
    // A part that completed its grade is no longer among the opened ones of the next.
    const bool completed = !next.has_value() || !item.HasOpenedPart(opened.part->part);
    // Say a grade needs 4 parts and part 3 is drawn. If others are still to come, the next grade's
    // data gives 4; if it was the last, the item has already moved up and its current level data
    // gives that same 4. Either way the piece is cut as 3 of 4.
    const shared::PuzzleLevel grade = completed ? item.Level() : next->level;
    const int partsCount = completed ? item.CurrentLevelData().partsCountToOpen : next->partsCountToOpen;
    _back.SetColour(WindowSprites::GradeColour(sprites, grade));
    // The piece's rectangle is in fractions of the picture, and as the piece image is a child of
    // the icon they serve directly as its anchors: x 0.5 with width 0.5 covers the right half.
    _piece = PuzzlePiece::Of(partsCount, opened.part->part);
    _pieceImage.Owner().GetComponent<engine::RectTransform>()->SetPlacement(
        Span({_piece.x, _piece.y}, {_piece.x + _piece.width, _piece.y + _piece.height}));
    _itemText.SetText(item.Id());
    // The whole picture dimmed, its piece as drawn on top.
    if (const std::string* texture = sprites.GetPuzzleIconTexture(item.Id())) {
        _icon.SetSpriteName(*texture);
        _icon.SetColour(IconColour);
        // The sprite name carries the same part and count that placed the rectangle, so the
        // piece's picture and its position agree; part 3 of 4 ends in "/part/3of4".
        WindowSprites::Show(_pieceImage,
                            fmt::format("{}/part/{}of{}", *texture, opened.part->part, partsCount));
    }
}

}  // namespace gravetap::windows
