// The windows' panels leave about 260 canvas units free above and below them on a phone's screen;
// the band keeps inside that.
#include "game/windows/TutorialCaption.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

namespace {

constexpr glm::vec4 BandColour{0.05F, 0.05F, 0.08F, 0.82F};
constexpr float BandHeight = 170.0F;
constexpr float EdgeGap = 40.0F;
constexpr float TextSize = 44.0F;
constexpr float TextMargin = 40.0F;

// Anchors, pivot and offset all use the same edge, so the two placements mirror each other. At the
// bottom the band spans 40 to 210 units from the screen's edge (the gap, then 170 of height). Its
// width comes from the anchors alone, hence the zero in the size.
engine::RectPlacement BandAt(bool atTop) noexcept {
    const float edge = atTop ? 1.0F : 0.0F;
    return engine::RectPlacement{{0.0F, edge}, {1.0F, edge}, {0.5F, edge}, {0.0F, atTop ? -EdgeGap : EdgeGap},
                                 {0.0F, BandHeight}};
}

}  // namespace

// Builds at the bottom edge, which must match the initial false of _atTop, since PlaceAt skips a
// placement it believes is already set.
TutorialCaption& TutorialCaption::Build(engine::Scene& scene, engine::Transform& home) {
    engine::Image& band = WindowWidgets::AddImage(scene, "Caption", home, BandAt(false), BandColour);
    band.SetRaycastTarget(false);
    engine::SceneObject& object = band.Owner();
    // The label stretches over the band, and the negative size takes 80 units off its width, a
    // margin of 40 on each side.
    engine::TextLabel& label = WindowWidgets::AddText(
        scene, "Text", object.GetTransform(),
        engine::RectPlacement{glm::vec2{0.0F}, glm::vec2{1.0F}, glm::vec2{0.5F}, glm::vec2{0.0F},
                              {-2.0F * TextMargin, 0.0F}},
        TextSize);
    label.SetRaycastTarget(false);
    object.SetActive(false);
    return object.AddComponent<TutorialCaption>(*object.GetComponent<engine::RectTransform>(), label);
}

TutorialCaption::TutorialCaption(engine::RectTransform& band, engine::TextLabel& label) noexcept
    : _band(band), _label(label) {}

void TutorialCaption::SetText(std::string_view text) {
    _label.SetText(text);
}

std::string_view TutorialCaption::Text() const noexcept {
    return _label.Text();
}

void TutorialCaption::Show(const engine::UiRect& keepClear) {
    // Moved to the bottom before measuring, because the test asks about the bottom place; measured
    // at the top, the band could flip on every other call.
    PlaceAt(false);
    const engine::UiRect bottom = engine::LayoutOf(Owner()).CanvasBounds();
    // The comparisons are strict, so rectangles that merely share an edge do not count as
    // overlapping.
    const bool overlaps = bottom.min.x < keepClear.max.x && keepClear.min.x < bottom.max.x &&
                          bottom.min.y < keepClear.max.y && keepClear.min.y < bottom.max.y;
    PlaceAt(overlaps);
    // The text is read only here: setting one while the band is hidden does not bring it up until
    // the next Show.
    Owner().SetActive(!_label.Text().empty());
}

void TutorialCaption::Hide() {
    Owner().SetActive(false);
}

void TutorialCaption::PlaceAt(bool atTop) {
    if (atTop != _atTop) {
        _atTop = atTop;
        _band.SetPlacement(BandAt(atTop));
    }
}

bool TutorialCaption::IsShown() const noexcept {
    return Owner().ActiveSelf();
}

}  // namespace gravetap::windows
