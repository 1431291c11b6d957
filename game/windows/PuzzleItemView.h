// One item of the arsenal: its name and description, and the grid of the parts it collects toward
// its next grade, opened parts in the next grade's colour and the others in the current one's.
// A blocked item shows covers over the parts it still lacks.
#pragma once

#include <array>

#include "engine/ui/RectLayout.h"

namespace gravetap::engine {
class Image;
class Localisation;
class Scene;
class SceneObject;
class TextLabel;
class Transform;
}  // namespace gravetap::engine
namespace gravetap::progression {
class PuzzleItem;
}
namespace gravetap::ui {
class SpriteConfigAsset;
}

namespace gravetap::windows {

class PuzzleItemView {
public:
    static constexpr int MaxParts = 16;
    static constexpr int CoverCount = 4;

    PuzzleItemView(engine::Scene& scene, engine::Transform& parent, const char* name,
                   const engine::RectPlacement& placement, const engine::Localisation& localisation);
    PuzzleItemView(const PuzzleItemView&) = delete;
    PuzzleItemView& operator=(const PuzzleItemView&) = delete;

    void UpdateInfo(const progression::PuzzleItem& item, const ui::SpriteConfigAsset& sprites);
    void SetActive(bool active);

    /// The parts shown: the grid of the next grade, four at the top grade.
    [[nodiscard]] int GridSize() const noexcept { return _gridSize; }
    [[nodiscard]] const engine::Image& Part(int index) const noexcept {
        return *_parts[static_cast<std::size_t>(index)];
    }
    [[nodiscard]] const engine::SceneObject& Cover(int index) const noexcept {
        return *_covers[static_cast<std::size_t>(index)];
    }

private:
    void LayOut(int gridSize);

    const engine::Localisation& _localisation;
    engine::SceneObject& _object;
    engine::TextLabel& _caption;
    engine::TextLabel& _description;
    engine::Image& _icon;
    std::array<engine::Image*, MaxParts> _parts{};
    std::array<engine::SceneObject*, CoverCount> _covers{};
    int _gridSize = 0;
};

}  // namespace gravetap::windows
