// Opacity and input for a whole branch of the interface: alpha multiplies down the tree, a group
// that is not interactable switches off every control below it, and one that does not block
// raycasts lets touches pass through the branch. A fade tween drives its alpha.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/IAlphaTarget.h"

namespace gravetap::engine {

class CanvasGroup : public Component, public IAlphaTarget {
public:
    CanvasGroup() = default;

    /// In [0, 1]; values outside are clamped.
    [[nodiscard]] float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override;

    [[nodiscard]] bool Interactable() const noexcept { return _interactable; }
    void SetInteractable(bool interactable) noexcept { _interactable = interactable; }
    /// Alpha does not matter for hits: a transparent blocker still stops touches unless this is off.
    [[nodiscard]] bool BlocksRaycasts() const noexcept { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) noexcept { _blocksRaycasts = blocks; }

private:
    float _alpha = 1.0F;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace gravetap::engine
