/*
 * Draws one item as a picture under a grid of tinted parts, with a caption and description to the
 * right. The constructor creates every part and cover once; after that UpdateInfo only switches
 * them on or off, places and recolours them. It reads the item's grade and next grade, has LayOut
 * size the grid, then tints the parts and lays covers over what a blocked item lacks. Parts and
 * covers both get their rectangles from Cell, so a two-by-two grid of parts lines up with the
 * covers.
 */
#include "game/windows/PuzzleItemView.h"

#include <cmath>
#include <string>

#include "engine/localisation/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/progression/PuzzleItem.h"
#include "game/progression/PuzzleManager.h"
#include "game/ui/SpriteConfigAsset.h"
#include "game/windows/PuzzleItemCaption.h"
#include "game/windows/WindowSprites.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

namespace {

using shared::PuzzleLevel;
using WindowWidgets::Span;

constexpr glm::vec4 FrameColour{0.18F, 0.20F, 0.28F, 1.0F};
constexpr glm::vec4 CoverColour{0.10F, 0.10F, 0.12F, 0.85F};
constexpr float GridLeft = 0.02F;
constexpr float GridRight = 0.40F;
constexpr float GridBottom = 0.05F;
constexpr float GridTop = 0.95F;

/// The parts lie over the item's picture, which shows through them.
glm::vec4 PartTint(const ui::SpriteConfigAsset& sprites, PuzzleLevel level) noexcept {
    // Keeps the grade's hue but replaces its alpha, whatever the sprite config gave.
    glm::vec4 colour = WindowSprites::GradeColour(sprites, level);
    colour.a = 0.55F;
    return colour;
}

// Cells run row by row from the top left, while y grows upward, so a cell's bottom edge is found
// by going down row + 1 heights from the top. With side 2 a cell is 0.19 by 0.45, and index 3
// (column 1, row 1) starts at (0.21, 0.05). The side must not be zero.
engine::RectPlacement Cell(int index, int side) {
    const float width = (GridRight - GridLeft) / static_cast<float>(side);
    const float height = (GridTop - GridBottom) / static_cast<float>(side);
    const int column = index % side;
    const int row = index / side;
    const glm::vec2 from{GridLeft + width * static_cast<float>(column),
                         GridTop - height * static_cast<float>(row + 1)};
    // The remaining 6% of the cell is the gap to its neighbours.
    return Span(from, from + glm::vec2{width * 0.94F, height * 0.94F});
}

}  // namespace

PuzzleItemView::PuzzleItemView(engine::Scene& scene, engine::Transform& parent, const char* name,
                               const engine::RectPlacement& placement,
                               const engine::Localisation& localisation)
    : _localisation(localisation),
      _object(WindowWidgets::AddImage(scene, name, parent, placement, FrameColour).Owner()),
      _caption(WindowWidgets::AddText(scene, "Caption", _object.GetTransform(),
                                      Span({0.42F, 0.55F}, {0.98F, 0.95F}), 17.0F)),
      _description(WindowWidgets::AddText(scene, "Description", _object.GetTransform(),
                                          Span({0.42F, 0.05F}, {0.98F, 0.5F}), 15.0F)),
      _icon(WindowWidgets::AddImage(scene, "Icon", _object.GetTransform(),
                                    Span({GridLeft, GridBottom}, {GridRight, GridTop}), glm::vec4{1.0F})) {
    _caption.SetWraps(true);
    _description.SetWraps(true);
    // A transparent holder that fills the view, so Cell's fractions mean the same for the parts
    // inside it as for the covers beside it. It is created after the icon and before the covers,
    // which gives the stacking: picture, parts, covers.
    engine::Transform& parts = WindowWidgets::AddImage(scene, "Parts", _object.GetTransform(),
                                                       engine::RectPlacement::FillParent(), glm::vec4{0.0F})
                                   .Owner()
                                   .GetTransform();
    for (int index = 0; index < MaxParts; ++index) {
        // This placement is provisional; LayOut sets the real one once the grid size is known.
        _parts[static_cast<std::size_t>(index)] = &WindowWidgets::AddImage(
            scene, ("Part" + std::to_string(index)).c_str(), parts, Cell(index, 4), glm::vec4{1.0F});
    }
    for (int index = 0; index < CoverCount; ++index) {
        _covers[static_cast<std::size_t>(index)] =
            &WindowWidgets::AddImage(scene, ("Cover" + std::to_string(index)).c_str(), _object.GetTransform(),
                                     Cell(index, 2), CoverColour)
                 .Owner();
    }
}

void PuzzleItemView::SetActive(bool active) {
    _object.SetActive(active);
}

// Expects a square number up to MaxParts: 9 gives side 3, while a count between squares is rounded
// down for the side and its extra parts would land below the grid. With 0 all parts are hidden and
// Cell is not called, so the zero side is never divided by.
void PuzzleItemView::LayOut(int gridSize) {
    _gridSize = gridSize;
    const int side = static_cast<int>(std::sqrt(static_cast<double>(gridSize)));
    for (int index = 0; index < MaxParts; ++index) {
        engine::Image& part = *_parts[static_cast<std::size_t>(index)];
        part.Owner().SetActive(index < gridSize);
        if (index < gridSize) {
            part.Owner().GetComponent<engine::RectTransform>()->SetPlacement(Cell(index, side));
        }
    }
}

void PuzzleItemView::UpdateInfo(const progression::PuzzleItem& item, const ui::SpriteConfigAsset& sprites) {
    const std::string* picture = sprites.GetPuzzleIconSprite(item.Id());
    _icon.Owner().SetActive(picture != nullptr);
    // An item without a picture only has its icon hidden; the old sprite stays on the hidden
    // image.
    if (picture != nullptr) {
        WindowSprites::Show(_icon, *picture);
    }
    _caption.SetText(PuzzleItemCaption(item, _localisation));
    // An item without a text of its own shows none rather than its key.
    const std::string term = "Puzzles/" + item.Id();
    const bool described = _localisation.HasTerm(term);
    _description.SetText(described ? _localisation.GetTerm(term) : std::string());
    const PuzzleLevel level = item.Level();
    const auto& next = item.NextLevelData();
    // The empty item may have the blocked grade too, but it gets no covers.
    const bool blocked = level == PuzzleLevel::Blocked && item.Id() != progression::PuzzleManager::EmptyId;
    _description.Owner().SetActive(!blocked && described);
    // No next grade means there is nothing left to collect, so a full grid of four is shown in the
    // diamond colour.
    if (!next.has_value()) {
        LayOut(CoverCount);
        for (int index = 0; index < CoverCount; ++index) {
            _parts[static_cast<std::size_t>(index)]->SetColour(PartTint(sprites, PuzzleLevel::Diamond));
        }
    } else {
        // The view owns MaxParts images, so a larger count is capped. LayOut also stores
        // _gridSize, which the loop below runs to.
        LayOut(std::min(next->partsCountToOpen, MaxParts));
        for (int index = 0; index < _gridSize; ++index) {
            _parts[static_cast<std::size_t>(index)]->SetColour(
                PartTint(sprites, item.HasOpenedPart(index) ? next->level : level));
        }
    }
    // Runs for every item, since the view is reused and covers left from a blocked one have to go.
    for (int index = 0; index < CoverCount; ++index) {
        _covers[static_cast<std::size_t>(index)]->SetActive(blocked && !item.HasOpenedPart(index));
    }
}

}  // namespace gravetap::windows
