// The panel is found by the names automation uses for any widget, so the report reads what a player
// would see on screen.
#include "app/drive/AdReport.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/drive/ScenePath.h"
#include "app/session/GameSession.h"
#include "engine/ads/AdPanel.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/root/GameInstaller.h"
#include "game/services/AdsManager.h"

namespace gravetap::app {

namespace {

using json = nlohmann::ordered_json;

/// The canvas the composition root puts the ad network's panel under.
constexpr const char* AdsCanvasName = "AdsCanvas";

std::string PanelPath() {
    return fmt::format("{}/{}", AdsCanvasName, engine::AdPanel::RootName);
}

}  // namespace

std::string AdCloseButtonPath() {
    return fmt::format("{}/{}", PanelPath(), engine::AdPanel::CloseName);
}

const engine::SceneObject* ShowingAdPanel(const GameSession& session) {
    const engine::SceneObject* panel = FindByPath(session.GetScene(), PanelPath());
    return panel != nullptr && panel->ActiveInHierarchy() ? panel : nullptr;
}

std::string AdCountdownText(const GameSession& session) {
    if (ShowingAdPanel(session) == nullptr) {
        return {};
    }
    const engine::SceneObject* countdown =
        FindByPath(session.GetScene(), fmt::format("{}/{}", PanelPath(), engine::AdPanel::CountdownName));
    const auto* label = countdown != nullptr ? countdown->GetComponent<engine::TextLabel>() : nullptr;
    return label != nullptr ? std::string(label->Text()) : std::string();
}

json DescribeAd(GameSession& session) {
    const bool showing = ShowingAdPanel(session) != nullptr;
    const services::AdsManager& ads = session.Game().GetAdsManager();
    return json{
        {"showing", showing},
        {"countdown", showing ? json(AdCountdownText(session)) : json(nullptr)},
        {"ready", ads.CanShowRewarded()},
        {"enabled", ads.AreAdsEnabled()},
    };
}

}  // namespace gravetap::app
