// What automation reads about rewarded videos: whether one is on screen in the ad network's panel
// and its countdown, whether one is ready to show, and whether ads are on at all.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace gravetap::engine {
class SceneObject;
}  // namespace gravetap::engine

namespace gravetap::app {

class GameSession;

/// The panel's close button, by path of object names.
[[nodiscard]] std::string AdCloseButtonPath();
/// The panel's root while an ad is on screen, else null.
[[nodiscard]] const engine::SceneObject* ShowingAdPanel(const GameSession& session);
/// The countdown's text while an ad is on screen ("0" once the video has ended), else empty.
[[nodiscard]] std::string AdCountdownText(const GameSession& session);
/// `showing`, `countdown` (text or null), `ready`, `enabled`.
[[nodiscard]] nlohmann::ordered_json DescribeAd(GameSession& session);

}  // namespace gravetap::app
