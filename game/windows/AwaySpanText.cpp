// Below a minute the seconds count; from there on the seconds would only flicker past, so a span
// shows at most two units and drops a zero second one ("2 h", not "2 h 0 min").
#include "game/windows/AwaySpanText.h"

#include "engine/localisation/Localisation.h"

namespace gravetap::windows {

namespace {

/// The larger unit, then the smaller one unless it is zero.
std::string TwoUnits(std::string larger, const engine::Localisation& localisation, const char* smallerTerm,
                     int smaller) {
    if (smaller > 0) {
        larger += ' ';
        larger += localisation.Format(smallerTerm, smaller);
    }
    return larger;
}

}  // namespace

std::string AwaySpanText(engine::TimeSpan span, const engine::Localisation& localisation) {
    const engine::TimeSpan whole = span > engine::TimeSpan::Zero() ? span : engine::TimeSpan::Zero();
    if (whole.Days() > 0) {
        const char* daysTerm = whole.Days() == 1 ? "Span/Day" : "Span/Days";
        return TwoUnits(localisation.Format(daysTerm, whole.Days()), localisation, "Span/Hours", whole.Hours());
    }
    if (whole.Hours() > 0) {
        return TwoUnits(localisation.Format("Span/Hours", whole.Hours()), localisation, "Span/Minutes",
                        whole.Minutes());
    }
    if (whole.Minutes() > 0) {
        return localisation.Format("Span/Minutes", whole.Minutes());
    }
    return localisation.Format("Span/Seconds", whole.Seconds());
}

}  // namespace gravetap::windows
