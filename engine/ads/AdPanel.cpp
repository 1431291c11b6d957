// Layout in canvas units of the portrait reference resolution: the video fills the middle of the
// screen, the close button sits in the top right corner above it, the countdown in the top left.
#include "engine/ads/AdPanel.h"

#include <array>
#include <charconv>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace gravetap::engine {

namespace {

// Builds the panel's widgets once, hidden, then shows and hides that same tree for each ad. Open
// takes the panel for one listener, ShowSecondsLeft updates it while it plays, and Close frees it
// for the next. Clicks go from the buttons through the two handlers to the current listener, which
// decides what they mean.
constexpr glm::vec4 DimColour{0.0F, 0.0F, 0.0F, 0.92F};
constexpr glm::vec4 VideoColour{0.16F, 0.18F, 0.24F, 1.0F};
constexpr glm::vec4 CloseColour{0.85F, 0.85F, 0.88F, 1.0F};
constexpr glm::vec4 CloseTextColour{0.05F, 0.05F, 0.06F, 1.0F};
constexpr glm::vec4 CountdownColour{1.0F, 1.0F, 1.0F, 1.0F};

SceneObject& AddWidget(Scene& scene, const char* name, Transform& parent, const RectPlacement& placement) {
    SceneObject& widget = scene.CreateObject(name, &parent);
    widget.AddComponent<RectTransform>(placement);
    return widget;
}

/// A box of `size` whose corner at `anchor` (0 or 1 on each axis) sits `inset` units inside it.
RectPlacement Corner(glm::vec2 anchor, glm::vec2 inset, glm::vec2 size) noexcept {
    // Maps anchor 0 to +1 and anchor 1 to -1 on each axis. The top left corner {0, 1} with an
    // inset of 40 gives an offset of (40, -40), the top right {1, 1} gives (-40, -40).
    const glm::vec2 towardsInside = glm::vec2{1.0F} - 2.0F * anchor;
    return RectPlacement{anchor, anchor, anchor, towardsInside * inset, size};
}

TextLabel& AddLabel(SceneObject& widget, std::string_view fontName, float size, const glm::vec4& colour) {
    auto& label = widget.AddComponent<TextLabel>();
    label.SetFontName(fontName);
    label.SetFontSize(size);
    label.SetColour(colour);
    return label;
}

}  // namespace

AdPanel::AdPanel(Scene& scene, Transform& parent, std::string_view fontName) {
    _root = &AddWidget(scene, RootName, parent, RectPlacement::FillParent());
    // The dark layer is a raycast target: nothing under the panel can be touched while it plays.
    _root->AddComponent<Image>().SetColour(DimColour);

    // The anchors span the full width and 0.2 to 0.8 of the height, so with zero offset and size
    // the video covers the middle 60%.
    SceneObject& video = AddWidget(
        scene, VideoName, _root->GetTransform(),
        RectPlacement{glm::vec2{0.0F, 0.2F}, glm::vec2{1.0F, 0.8F}, glm::vec2{0.5F}, glm::vec2{0.0F}, glm::vec2{0.0F}});
    video.AddComponent<Image>().SetColour(VideoColour);
    _video = &video.AddComponent<Button>();

    SceneObject& countdown = AddWidget(scene, CountdownName, _root->GetTransform(),
                                       Corner({0.0F, 1.0F}, {40.0F, 40.0F}, {200.0F, 120.0F}));
    _countdown = &AddLabel(countdown, fontName, 72.0F, CountdownColour);

    SceneObject& close = AddWidget(scene, CloseName, _root->GetTransform(),
                                   Corner({1.0F, 1.0F}, {40.0F, 40.0F}, {120.0F, 120.0F}));
    close.AddComponent<Image>().SetColour(CloseColour);
    _close = &close.AddComponent<Button>();
    AddLabel(AddWidget(scene, "Label", close.GetTransform(), RectPlacement::FillParent()), fontName, 72.0F,
             CloseTextColour)
        .SetText("X");

    // Both connections bind this object's address, so the panel must stay where it was built.
    _closeClicked = _close->Clicked().Connect<&AdPanel::OnCloseClicked>(*this);
    _videoClicked = _video->Clicked().Connect<&AdPanel::OnVideoClicked>(*this);
    _root->SetActive(false);
}

bool AdPanel::Open(IListener& listener, int secondsLeft) {
    // One listener at a time: a second Open returns false and leaves the running show as it is.
    if (_listener != nullptr) {
        return false;
    }
    _listener = &listener;
    // Set before the root is activated, so the panel never appears with the last show's number.
    ShowSecondsLeft(secondsLeft);
    _root->SetActive(true);
    return true;
}

void AdPanel::ShowSecondsLeft(int secondsLeft) {
    std::array<char, 16> digits{};
    // Sixteen characters hold every 32-bit int (the longest takes 11), so the error code is not
    // checked. to_chars writes no terminator, hence the explicit length.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), secondsLeft);
    _countdown->SetText(std::string_view(digits.data(), static_cast<std::size_t>(written.ptr - digits.data())));
    // The video takes clicks only while time remains: at 1 it does, at 0 it does not.
    _video->SetInteractable(secondsLeft > 0);
}

void AdPanel::Close() {
    // Clicks that arrive after this find no listener and are dropped.
    _listener = nullptr;
    _root->SetActive(false);
}

void AdPanel::OnCloseClicked(Button& /*button*/) {
    if (_listener != nullptr) {
        // The click itself hides nothing; the panel stays open until Close is called.
        _listener->OnPanelCloseClicked();
    }
}

void AdPanel::OnVideoClicked(Button& /*button*/) {
    if (_listener != nullptr) {
        _listener->OnPanelVideoClicked();
    }
}

}  // namespace gravetap::engine
