// Flattens the widget trees into draw items, bottom canvas first.
#include "engine/ui/UiDrawList.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTree.h"

namespace gravetap::engine {

namespace {

constexpr float DegreesPerRadian = 57.29577951308232F;

bool IsLinearFill(const Image& image) noexcept {
    // A radial fill is left out because trimming the quad to a smaller rectangle cannot express
    // it; such an image keeps its whole quad.
    return image.Type() == ImageType::Filled && image.Method() != FillMethod::Radial360;
}

}  // namespace

// Clearing keeps the vector's capacity, so later builds can reuse the memory. The items hold plain
// pointers to images and labels, so a list must not be read after one of those widgets is
// destroyed until it has been built again.
void UiDrawList::Build(const CanvasStack& canvases) {
    _items.clear();
    for (const Canvas* canvas : canvases.BottomToTop()) {
        if (canvas->IsActiveAndEnabled()) {
            VisitBranch(canvas->Owner(), canvas->RootLayout(), 1.0F, nullptr);
        }
    }
}

void UiDrawList::VisitBranch(const SceneObject& object, const RectLayout& layout, float alpha,
                             const UiRect* clip) {
    if (!object.ActiveSelf()) {
        return;
    }
    if (const CanvasGroup* group = EnabledGroupOf(object)) {
        // Nested groups multiply: a group at 0.5 inside another at 0.5 draws its graphics at 0.25.
        // `alpha` is this call's own copy, so siblings are unaffected.
        alpha *= group->Alpha();
    }
    if (alpha <= 0.0F) {
        return;  // nothing below a faded-out group shows
    }
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(component.get())) {
            AddImage(*image, layout, alpha, clip);
        } else if (const auto* text = dynamic_cast<const TextLabel*>(component.get())) {
            AddText(*text, layout, alpha, clip);
        }
    }
    // The rectangle lives in this call's frame while the children are visited, and Add copies it
    // into each item, so no item points at it afterwards. The object's own graphics were added
    // above with the parent's clip, so a mask does not clip itself.
    UiRect ownClip;
    if (ClipsChildren(object)) {
        ownClip = clip != nullptr ? layout.ScreenBounds().Intersection(*clip) : layout.ScreenBounds();
        clip = &ownClip;
    }
    for (const Transform* child : object.GetTransform().Children()) {
        const SceneObject& childObject = child->Owner();
        // A nested canvas is skipped here because Build reaches it through its own entry in the
        // stack; following it too would draw it twice.
        if (childObject.GetComponent<Canvas>() == nullptr) {
            VisitBranch(childObject, ChildLayout(layout, childObject), alpha, clip);
        }
    }
}

void UiDrawList::AddImage(const Image& image, const RectLayout& layout, float alpha, const UiRect* clip) {
    UiDrawItem item;
    item.image = &image;
    item.colour = image.Colour();
    item.colour.a *= alpha;
    if (item.colour.a <= 0.0F) {
        return;
    }
    UiRect rect = image.AspectFitted(layout.localRect, _sprites);
    if (IsLinearFill(image)) {
        item.spriteFraction = image.FilledFraction();
        const glm::vec2 size = rect.Size();
        // Both corners are measured from the untrimmed rectangle. With x from 0 to 200 and a
        // fraction from 0 to 0.25, the quad runs from 0 to 50 and shows the first quarter of the
        // sprite, so the picture is cropped and not squeezed.
        rect = UiRect{rect.min + size * item.spriteFraction.min, rect.min + size * item.spriteFraction.max};
    }
    // The fill amount is tested separately because a radial fill of zero still has its full
    // rectangle at this point.
    if (rect.IsEmpty() || (image.Type() == ImageType::Filled && image.FillAmount() <= 0.0F)) {
        return;
    }
    Add(item, layout, rect, clip);
}

void UiDrawList::AddText(const TextLabel& text, const RectLayout& layout, float alpha, const UiRect* clip) {
    UiDrawItem item;
    item.text = &text;
    item.colour = text.Colour();
    item.colour.a *= alpha;
    if (item.colour.a <= 0.0F || text.Text().empty()) {
        return;
    }
    Add(item, layout, layout.localRect, clip);
}

void UiDrawList::Add(UiDrawItem& item, const RectLayout& layout, const UiRect& localRect,
                     const UiRect* clip) {
    item.corners = layout.ScreenCornersOf(localRect);
    item.bounds = UiRect::Enclosing(item.corners);
    if (clip != nullptr) {
        // Only an item wholly outside the clip is dropped. One that is partly inside keeps its
        // full corners and carries the clip rectangle for the renderer to apply.
        if (item.bounds.Intersection(*clip).IsEmpty()) {
            return;  // scrolled out of its list
        }
        item.isClipped = true;
        item.clipRect = *clip;
    }
    const UiAffine toScreen = layout.ToScreen();
    // The turn is the angle of the widget's x axis on screen: an axis of (0, 1) gives 90 degrees.
    // The length of the y axis below is unaffected by rotation, so it gives the scale alone.
    item.rotationDegrees = std::atan2(toScreen.axisX.y, toScreen.axisX.x) * DegreesPerRadian;
    item.pixelsPerUnit = glm::length(toScreen.axisY);
    _items.push_back(item);
}

}  // namespace gravetap::engine
