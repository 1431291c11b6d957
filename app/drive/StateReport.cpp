// Numbers are rounded (positions to millimetres, pixels to hundredths) so that reports read well
// and compare equal across runs of the same commands.
#include "app/drive/StateReport.h"
#include "app/drive/SavesReport.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <ranges>
#include <string>
#include <string_view>

#include "app/drive/AdReport.h"
#include "app/drive/AwayReport.h"
#include "app/drive/BoostReport.h"
#include "app/drive/CollectionReport.h"
#include "app/drive/DisplayReport.h"
#include "app/drive/CommandError.h"
#include "app/drive/ReportNumbers.h"
#include "app/drive/RosterReport.h"
#include "app/drive/RunCounters.h"
#include "app/drive/SceneObjectsReport.h"
#include "app/drive/ScenePath.h"
#include "app/drive/ShopReport.h"
#include "app/drive/SocialReport.h"
#include "app/drive/TutorialReport.h"
#include "game/windows/TutorialView.h"
#include "app/drive/SoundReport.h"
#include "app/session/GameSession.h"
#include "engine/enums/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTree.h"
#include "game/combat/BarricadesController.h"
#include "game/root/GameInstaller.h"
#include "game/ui/WindowsManager.h"
#include "game/waves/ZombieFactory.h"
#include "game/waves/ZombieManager.h"
#include "game/world/CameraManager.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombieController.h"

namespace gravetap::app {

namespace {

using json = nlohmann::ordered_json;

json Position(const glm::vec3& position) {
    // The value must start out as an array: get_ref below throws when the stored type is not the
    // one asked for. The three entries are x, y and z in that order.
    json point(json::value_t::array);
    auto& coordinates = point.get_ref<json::array_t&>();
    coordinates.reserve(3);
    for (const float coordinate : {position.x, position.y, position.z}) {
        coordinates.emplace_back(Rounded(coordinate, 1000.0));
    }
    return point;
}

// Describes a widget and, by recursion, everything below it. Each layout is derived from the
// parent's, so `layout` must be the one worked out for this very object, starting from the canvas
// root. Inactive and invisible widgets are listed too and told apart by their flags.
json DescribeWidget(const engine::SceneObject& object, const engine::RectLayout& layout) {
    const engine::UiRect bounds = layout.ScreenBounds();
    // `rect` is left, top edge value, width and height as bounds.min and Size() give them: a
    // rectangle starting at (10, 20) and measuring 100 by 50 reads [10, 20, 100, 50].
    json widget{
        {"name", object.Name()},
        {"path", PathOf(object)},
        {"active", object.ActiveInHierarchy()},
        {"visible", engine::IsVisibleInUi(object)},
        {"rect",
         {Rounded(bounds.min.x, 100.0), Rounded(bounds.min.y, 100.0), Rounded(bounds.Size().x, 100.0),
          Rounded(bounds.Size().y, 100.0)}},
    };
    // `text`, `fill` and `button` are present only when the object has the matching component, so
    // a reader must test for the key.
    if (const auto* label = object.GetComponent<engine::TextLabel>()) {
        widget["text"] = label->Text();
    }
    // The fill amount is reported only for images of the Filled type, to four decimals, so 0.33333
    // reads 0.3333.
    if (const auto* image = object.GetComponent<engine::Image>();
        image != nullptr && image->Type() == engine::ImageType::Filled) {
        widget["fill"] = Rounded(image->FillAmount(), 10000.0);
    }
    if (const auto* button = object.GetComponent<engine::Button>()) {
        // The double braces make an object; a single pair would turn the name and the flag into a
        // two-element array.
        widget["button"] = {{"interactable", button->IsInteractable()}};
    }
    json children = json::array();
    // A nested canvas is skipped with its whole subtree. DescribeWidgets starts a tree of its own
    // for each canvas it lists, from that canvas's root layout; descending here would list those
    // widgets twice and place them by the parent's layout.
    for (const engine::Transform* child : object.GetTransform().Children()) {
        const engine::SceneObject& childObject = child->Owner();
        if (childObject.GetComponent<engine::Canvas>() ==
            nullptr) {  // nested canvases are listed on their own
            children.push_back(DescribeWidget(childObject, engine::ChildLayout(layout, childObject)));
        }
    }
    widget["children"] = std::move(children);
    return widget;
}

json TypeNames(std::span<const shared::ZombieType> types) {
    json names = json::array();
    for (const shared::ZombieType type : types) {
        names.push_back(engine::EnumName(type));
    }
    return names;
}

// The counts come from two places: live zombies from the manager, queued ones from the factory.
// The wave's hit points go out as full text, the counts as numbers.
json DescribeWaves(const GameSession& session) {
    const waves::ZombieManager& generator = session.Game().GetZombieManager();
    return json{
        {"waveNumber", generator.WaveNumber},
        {"waveHP", generator.CurrentWaveHP().ToFullString()},
        {"zombieCount", generator.CurrentZombieCount()},
        {"liveCount", generator.LiveZombies().size()},
        {"queuedCount", session.Game().GetZombieFactory().QueuedCount()},
        {"mainType", engine::EnumName(generator.CurrentMainZombieType())},
        {"otherMainTypes", TypeNames(generator.OtherMainTypes())},
        {"otherAddTypes", TypeNames(generator.OtherAddTypes())},
        {"waveStarted", generator.IsWaveStarted()},
        {"autoStartNewWave", generator.IsAutoStartNewWave()},
        {"timeTravelLocked", generator.IsTimeTravelLocked()},
        {"lastBossAlive", generator.IsLastBossAlive()},
    };
}

// Health is rounded to thousandths and goes out as a number, unlike the hit points of waves and
// zombies, which are text.
json DescribeBarricades(const GameSession& session) {
    const combat::BarricadesController& barricades = session.Game().GetBarricades();
    return json{
        {"health", Rounded(barricades.HP(), 1000.0)},
        {"maxHealth", Rounded(barricades.HPMax(), 1000.0)},
        {"attackersCount", barricades.Zombies().size()},
        {"bossesCount", barricades.Bosses().size()},
    };
}

/// Pixels from the top left as `camera` sees `position`; null behind the camera, where the picture
/// would mirror it.
json ScreenPoint(const engine::Camera& camera, const glm::vec3& position) {
    // The z of the result is used as the depth in front of the camera. Zero is refused along with
    // negative values, so a point in the camera's own plane has no pixel either.
    const glm::vec3 pixel = camera.WorldToScreenPoint(position);
    if (pixel.z <= 0.0F) {
        return nullptr;
    }
    // Two numbers in braces make an array, so a visible or off-screen point in front of the camera
    // reads [x, y]; nothing here clips it to the screen's size.
    return json{Rounded(pixel.x, 100.0), Rounded(pixel.y, 100.0)};
}

json DescribeZombies(GameSession& session) {
    // The active camera is fetched once, so all the zombies in a reply are projected through the
    // same one.
    const engine::Camera& camera = session.Game().GetCameraManager().Active();
    json zombies = json::array();
    for (const zombies::ZombieController* controller : session.Game().GetZombieCollection().Zombies()) {
        // A controller may have no model. It is still listed, with type "Unknown" and "0" for both
        // health fields, which keeps those fields text in either case; the remaining fields come
        // from the controller itself.
        const zombies::Zombie* model = controller->Model();
        zombies.push_back(json{
            {"id", controller->GetInstanceID()},
            {"type", model != nullptr ? engine::EnumName(model->Type()) : "Unknown"},
            {"boss", controller->IsBoss()},
            {"health", model != nullptr ? model->HP().ToFullString() : "0"},
            {"healthMax", model != nullptr ? model->HealthMax().ToFullString() : "0"},
            {"action", engine::EnumName(controller->CurrentAction())},
            {"moveState", engine::EnumName(controller->MoveState())},
            {"lifeState", engine::EnumName(controller->LifeState())},
            {"position", Position(controller->GetPosition())},
            {"screen", ScreenPoint(camera, controller->GetPosition())},
        });
    }
    return zombies;
}

json DescribeWindows(const GameSession& session) {
    json windows = json::array();
    for (const ui::WindowBase* window : session.Game().GetWindowsManager().OpenedWindows()) {
        // A window is reported by the name of its scene object, so renaming that object changes
        // what automation reads.
        windows.push_back(window->Owner().Name());
    }
    return windows;
}

json DescribeWidgets(GameSession& session) {
    json widgets = json::array();
    // The order is the drawing order, so a widget tree later in the array lies over the earlier
    // ones.
    for (const engine::Canvas* canvas : session.Canvases().BottomToTop()) {
        widgets.push_back(DescribeWidget(canvas->Owner(), canvas->RootLayout()));
    }
    return widgets;
}

/// A part of the state: its key and how it is read, each on its own so that a reply asking for some
/// parts reads only those.
struct StatePart {
    // The view does not own its text; the names in the table are string literals, which live as
    // long as the program.
    std::string_view name;
    // A plain function pointer keeps the table constexpr. A lambda converts to it only if it
    // captures nothing, so whatever a part needs must arrive through the session or the sources.
    json (*describe)(GameSession& session, const StateSources& sources);
};

// In the order a full state lists them.
constexpr std::array Parts{
    StatePart{"clock", [](GameSession& session, const StateSources&) { return DescribeClock(session); }},
    StatePart{"screen",
              [](GameSession& session, const StateSources&) {
                  return json{{"width", session.ScreenWidth()},
                              {"height", session.ScreenHeight()},
                              {"tallScreen", session.IsTallScreen()}};
              }},
    StatePart{"paused", [](GameSession& session, const StateSources&) { return json(session.IsPaused()); }},
    StatePart{"windows", [](GameSession& session, const StateSources&) { return DescribeWindows(session); }},
    StatePart{"waves", [](GameSession& session, const StateSources&) { return DescribeWaves(session); }},
    StatePart{"barricades",
              [](GameSession& session, const StateSources&) { return DescribeBarricades(session); }},
    StatePart{"profile",
              [](GameSession& session, const StateSources&) {
                  return DescribeProfile(session.Game().GetProfileManager());
              }},
    StatePart{"roster",
              [](GameSession& session, const StateSources&) {
                  return DescribeRoster(session.Game().GetCharacterCollection(), session.Game().GetTimersManager());
              }},
    StatePart{"tankForces",
              [](GameSession& session, const StateSources&) {
                  return DescribeTankForces(session.Game().GetCharacterCollection(),
                                            session.Game().GetTimersManager());
              }},
    StatePart{"timers",
              [](GameSession& session, const StateSources&) {
                  return DescribeTimers(session.Game().GetTimersManager());
              }},
    StatePart{"night",
              [](GameSession& session, const StateSources&) { return DescribeNight(session.Game()); }},
    StatePart{"upgrades",
              [](GameSession& session, const StateSources&) {
                  return DescribeShop(session.Game().GetUpgradeManager());
              }},
    StatePart{"collection",
              [](GameSession& session, const StateSources&) {
                  return DescribeCollection(session.Game().GetPuzzleManager());
              }},
    StatePart{"ad", [](GameSession& session, const StateSources&) { return DescribeAd(session); }},
    StatePart{"sound", [](GameSession& session, const StateSources&) { return DescribeSound(session); }},
    StatePart{"display",
              [](GameSession& session, const StateSources&) {
                  return DescribeDisplay(session.Game().GetDisplaySettings());
              }},
    StatePart{"social",
              [](GameSession& session, const StateSources&) {
                  return DescribeSocial(session.Game().GetSocialController());
              }},
    StatePart{"tutorial",
              [](GameSession& session, const StateSources&) {
                  return DescribeTutorial(session.Game().GetTutorialManager(),
                                          session.Game().GetTutorialView().Window());
              }},
    StatePart{"away",
              [](GameSession& session, const StateSources&) {
                  return DescribeAway(session.Game().GetWindowsManager());
              }},
    StatePart{"saves", [](GameSession& session, const StateSources&) { return DescribeSaves(session); }},
    StatePart{"counters",
              [](GameSession&, const StateSources& sources) {
                  // Without counters the key stays in the state with a null value, so a reader can
                  // tell "not counted" from a part that was not asked for.
                  return sources.counters != nullptr ? sources.counters->Describe() : json(nullptr);
              }},
    StatePart{"zombies", [](GameSession& session, const StateSources&) { return DescribeZombies(session); }},
    StatePart{"widgets", [](GameSession& session, const StateSources&) { return DescribeWidgets(session); }},
    StatePart{"objects",
              [](GameSession& session, const StateSources& sources) {
                  // A report supplied by the caller is used as it is, along with anything it holds
                  // from earlier reads; otherwise a temporary one serves this call alone and is
                  // dropped.
                  if (sources.objects != nullptr) {
                      return sources.objects->Describe(session.GetScene());
                  }
                  return SceneObjectsReport().Describe(session.GetScene());
              }},
};

}  // namespace

json DescribeClock(const GameSession& session) {
    const engine::GameTime& time = session.Time();
    // Both times are rounded to a millionth of a second, so 1.23456789 reads 1.234568; frames and
    // steps are exact counts.
    return json{
        {"time", Rounded(time.time, 1e6)},
        {"unscaledTime", Rounded(time.unscaledTime, 1e6)},
        {"frames", time.frameCount},
        {"steps", time.fixedStepCount},
        {"utc", session.Clock().UtcNow().ToIsoString()},
    };
}

json DescribeState(GameSession& session, std::span<const std::string> parts, const StateSources& sources) {
    // All the names are checked before any part is read, so one unknown name among good ones
    // refuses the whole request and no describer runs.
    for (const std::string& name : parts) {
        const auto known = std::ranges::find(Parts, name, &StatePart::name);
        if (known == Parts.end()) {
            // The list of known names is built from the table itself, so a part added there
            // appears in the message without further work.
            throw CommandError(fmt::format("unknown state part \"{}\"; the parts are {}", name,
                                           fmt::join(Parts | std::views::transform(&StatePart::name), ", ")));
        }
    }
    json state = json::object();
    // The loop runs over the table, not over the request, so the reply has the table's order and a
    // repeated name is read once: asking for "waves", "clock", "waves" gives clock, then waves. An
    // empty request selects every part.
    for (const StatePart& part : Parts) {
        if (parts.empty() || std::ranges::find(parts, part.name) != parts.end()) {
            state[std::string(part.name)] = part.describe(session, sources);
        }
    }
    return state;
}

}  // namespace gravetap::app
