// The reveal of an opened gift box: for a new part, the item's picture with the part's piece lit on
// a back of the grade it collects toward; for a duplicate, the gasoline it paid. It pops in, stays
// a moment and fades out.
#pragma once

#include <glm/vec4.hpp>

#include "engine/tween/SequenceHandle.h"
#include "game/windows/PuzzlePiece.h"

namespace gravetap::engine {
class CanvasGroup;
class Image;
class Scene;
class SceneObject;
class TextLabel;
class Transform;
class TweenEngine;
}  // namespace gravetap::engine
namespace gravetap::progression {
class PuzzleItem;
struct OpenedBox;
}  // namespace gravetap::progression
namespace gravetap::ui {
class SpriteConfigAsset;
}

namespace gravetap::windows {

class BoxContentView {
public:
    static constexpr float PopSeconds = 0.3F;
    static constexpr float FadeStartSeconds = 2.3F;
    static constexpr float FadeSeconds = 0.3F;

    BoxContentView(engine::Scene& scene, engine::Transform& parent, engine::TweenEngine& tweens);
    ~BoxContentView();
    BoxContentView(const BoxContentView&) = delete;
    BoxContentView& operator=(const BoxContentView&) = delete;

    /// `item` is the opened part's item, null when none was drawn.
    void Play(const progression::OpenedBox& opened, const progression::PuzzleItem* item,
              const ui::SpriteConfigAsset& sprites);

    /// Drawn above what was built after it.
    void BringToFront();

    [[nodiscard]] const PuzzlePiece& Piece() const noexcept { return _piece; }
    [[nodiscard]] const engine::SceneObject& Root() const noexcept { return _root; }
    [[nodiscard]] const engine::SceneObject& Gasoline() const noexcept;
    [[nodiscard]] const engine::SceneObject& Puzzle() const noexcept;
    [[nodiscard]] glm::vec4 BackColour() const noexcept;

private:
    void ShowPart(const progression::OpenedBox& opened, const progression::PuzzleItem& item,
                  const ui::SpriteConfigAsset& sprites);

    engine::TweenEngine& _tweens;
    engine::SceneObject& _root;
    engine::CanvasGroup& _canvasGroup;
    engine::Image& _back;
    engine::Image& _gasoline;
    engine::TextLabel& _gasolineText;
    engine::Image& _icon;
    engine::Image& _pieceImage;
    engine::TextLabel& _itemText;
    PuzzlePiece _piece;
    engine::SequenceHandle _sequence;
};

}  // namespace gravetap::windows
