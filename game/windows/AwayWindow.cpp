// The texts are written when a summary is handed over, from it alone: the window never reads the
// profile or the waves, so it shows what was paid and nothing that happened since.
#include "game/windows/AwayWindow.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <string>

#include "engine/enums/EnumNames.h"
#include "engine/localisation/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/windows/AwaySpanText.h"
#include "game/windows/WindowFrame.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

namespace {

using WindowWidgets::Span;

constexpr float LineSize = 44.0F;
// The five rows share the band from 0.26 to 0.88 of the panel's height, which keeps them above the
// OK button, whose top edge is at 0.2.
constexpr float LinesBottom = 0.26F;
constexpr float LinesTop = 0.88F;
constexpr std::array<const char*, 5> LineNames{"SpanText", "CapText", "GoldText", "WavesText", "BoostsText"};

/// Row `index` of the text lines, inside the panel's margins.
engine::RectPlacement Line(std::size_t index) {
    // Each row takes (0.88 - 0.26) / 5 = 0.124 of the panel and its text box fills 94% of that,
    // leaving a thin gap. Row 0 runs from 0.88 down to about 0.763, row 4 from 0.384 down to about
    // 0.267.
    const float height = (LinesTop - LinesBottom) / static_cast<float>(LineNames.size());
    const float top = LinesTop - height * static_cast<float>(index);
    return Span({0.05F, top - height * 0.94F}, {0.95F, top});
}

}  // namespace

AwayWindow& AwayWindow::Build(engine::Scene& scene, engine::Transform& windowsParent,
                              const engine::Localisation& localisation) {
    return WindowFrame::BuildWindow<AwayWindow>(
        scene, windowsParent, {.name = "AwayWindow", .panelSize = {920.0F, 1000.0F}}, localisation);
}

AwayWindow::AwayWindow(const WindowFrame& frame, engine::Scene& scene, const engine::Localisation& localisation)
    : UpdatableWindowBase(frame.parts), _localisation(localisation), _title(frame.title) {
    // Rows are sized by the number of names while the loops run to LineCount, so a line added to
    // one must be added to the other.
    static_assert(LineNames.size() == LineCount);
    for (std::size_t index = 0; index < LineCount; ++index) {
        // Every label starts in the row of its own index; WriteTexts moves it once it is known
        // which lines have something to say.
        _lines[index] = &WindowWidgets::AddText(scene, LineNames[index], frame.panel, Line(index), LineSize);
        _lines[index]->SetWraps(true);
    }
    _closeClicked = frame.closeButton.Clicked().Connect<&AwayWindow::OnCloseButton>(*this);
    WindowWidgets::ButtonWidget ok = WindowWidgets::AddButton(
        scene, "OkButton", frame.panel, Span({0.25F, 0.06F}, {0.75F, 0.2F}), "OK", 52.0F);
    ok.label.SetTerm(localisation, "AwayWindowOkButton");
    _okClicked = ok.button.Clicked().Connect<&AwayWindow::OnCloseButton>(*this);
}

// The summary is stored before the texts are written, because LineTexts and BoostNames read the
// member and not the argument.
void AwayWindow::OnUpdateInfo(const boosts::AwaySummary& summary) {
    _summary.Set(summary);
    WriteTexts();
}

void AwayWindow::WriteTexts() {
    _title.SetText(_localisation.GetTerm(_summary.travelled ? "AwayWindowTravelTitle" : "AwayWindowTitle"));
    const std::array<std::string, LineCount> texts = LineTexts();
    std::size_t row = 0;
    for (std::size_t index = 0; index < LineCount; ++index) {
        engine::TextLabel& line = *_lines[index];
        line.SetText(texts[index]);
        line.Owner().SetActive(!texts[index].empty());
        if (!texts[index].empty()) {
            line.Owner().GetComponent<engine::RectTransform>()->SetPlacement(Line(row++));
        }
    }
}

std::array<std::string, AwayWindow::LineCount> AwayWindow::LineTexts() const {
    const boosts::AwaySummary& summary = _summary;
    std::array<std::string, LineCount> texts;
    texts[0] = _localisation.Format(summary.travelled ? "AwayWindowTravelSpanText" : "AwayWindowSpanText",
                                    AwaySpanText(summary.span, _localisation));
    // The cap is mentioned only when it cut something: 10 h away with 8 h paid shows it, 8 h of 8
    // h does not, and neither does a paid span of zero or a journey.
    if (!summary.travelled && summary.paidSpan > engine::TimeSpan::Zero() && summary.paidSpan < summary.span) {
        texts[1] = _localisation.Format("AwayWindowCapText", AwaySpanText(summary.paidSpan, _localisation));
    }
    if (summary.gold > bignum::InfInt::Zero) {
        texts[2] = _localisation.Format("AwayWindowGoldText", summary.gold.ToString());
    }
    // Any difference between the two wave numbers shows the line, a lower end wave included.
    if (summary.waveTo != summary.waveFrom) {
        texts[3] = _localisation.Format("AwayWindowWavesText", summary.waveFrom, summary.waveTo);
    }
    if (!summary.boostsEnded.empty()) {
        texts[4] = _localisation.Format("AwayWindowBoostsText", BoostNames());
    }
    return texts;
}

std::string AwayWindow::BoostNames() const {
    std::string names;
    for (const shared::TimerType type : _summary.boostsEnded) {
        if (!names.empty()) {
            names += ", ";
        }
        // The enum's name completes the term, so renaming a TimerType value also changes the term
        // looked up here. The format is parsed at run time, so a malformed one would throw instead
        // of failing to compile.
        names += _localisation.GetTerm(fmt::format(fmt::runtime(BoostNameFormat), engine::EnumName(type)));
    }
    return names;
}

void AwayWindow::OnCloseButton(engine::Button& /*button*/) {
    Hide();
}

}  // namespace gravetap::windows
