// The timing of the windows that cover the field with a message (a lost wave, a time travel): the
// backdrop darkens slowly, the message pops in once it is dark, and both fade out together.
#pragma once

namespace gravetap::engine {
class CanvasGroup;
class Sequence;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::ui::MessageWindowAnimation {

inline constexpr float BackdropFadeSeconds = 0.5F;
inline constexpr float PanelPopSeconds = 0.2F;
inline constexpr float PanelSettleSeconds = 0.05F;
/// From the panel's pop to the window hiding itself.
inline constexpr float HideAfterSeconds = 1.25F;
inline constexpr float HideFadeSeconds = 0.5F;

/// The backdrop fades to opaque; the panel stays as it is.
engine::Sequence& AppendBackdropFadeIn(engine::Sequence& sequence, engine::CanvasGroup& backdrop);
/// The panel grows past its size while it fades in, then settles.
engine::Sequence& AppendPanelPop(engine::Sequence& sequence, engine::Transform& panel, engine::CanvasGroup& panelGroup);
/// Panel and backdrop fade to transparent together.
engine::Sequence& AppendFadeOut(engine::Sequence& sequence, engine::CanvasGroup& panelGroup,
                                engine::CanvasGroup& backdrop);

}  // namespace gravetap::ui::MessageWindowAnimation
