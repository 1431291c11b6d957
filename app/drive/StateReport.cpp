// Numbers are rounded (positions to millimetres, pixels to hundredths) so that reports read well
// and compare equal across runs of the same commands.
#include "app/drive/StateReport.h"

#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "app/drive/AdReport.h"
#include "app/drive/BoostReport.h"
#include "app/drive/CollectionReport.h"
#include "app/drive/ReportNumbers.h"
#include "app/drive/RosterReport.h"
#include "app/drive/ScenePath.h"
#include "app/drive/ShopReport.h"
#include "app/drive/SocialReport.h"
#include "app/session/GameSession.h"
#include "engine/enums/EnumNames.h"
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
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombieController.h"

namespace gravetap::app {

namespace {

using json = nlohmann::ordered_json;

json Position(const glm::vec3& position) {
    return json{Rounded(position.x, 1000.0), Rounded(position.y, 1000.0), Rounded(position.z, 1000.0)};
}

json DescribeWidget(const engine::SceneObject& object, const engine::RectLayout& layout) {
    const engine::UiRect bounds = layout.ScreenBounds();
    json widget{
        {"name", object.Name()},
        {"path", PathOf(object)},
        {"active", object.ActiveInHierarchy()},
        {"visible", engine::IsVisibleInUi(object)},
        {"rect",
         {Rounded(bounds.min.x, 100.0), Rounded(bounds.min.y, 100.0), Rounded(bounds.Size().x, 100.0),
          Rounded(bounds.Size().y, 100.0)}},
    };
    if (const auto* label = object.GetComponent<engine::TextLabel>()) {
        widget["text"] = label->Text();
    }
    if (const auto* image = object.GetComponent<engine::Image>();
        image != nullptr && image->Type() == engine::ImageType::Filled) {
        widget["fill"] = Rounded(image->FillAmount(), 10000.0);
    }
    if (const auto* button = object.GetComponent<engine::Button>()) {
        widget["button"] = {{"interactable", button->IsInteractable()}};
    }
    json children = json::array();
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

void DescribeObjects(const engine::SceneObject& object, json& objects) {
    if (object.GetComponent<engine::Canvas>() != nullptr) {
        return;  // the interface is described as widgets
    }
    const glm::vec3 position = object.GetTransform().Position();
    objects.push_back(json{
        {"name", object.Name()},
        {"path", PathOf(object)},
        {"tag", object.Tag()},
        {"layer", object.Layer()},
        {"active", object.ActiveInHierarchy()},
        {"position", Position(position)},
    });
    for (const engine::Transform* child : object.GetTransform().Children()) {
        DescribeObjects(child->Owner(), objects);
    }
}

json TypeNames(std::span<const shared::ZombieType> types) {
    json names = json::array();
    for (const shared::ZombieType type : types) {
        names.push_back(engine::EnumName(type));
    }
    return names;
}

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

json DescribeBarricades(const GameSession& session) {
    const combat::BarricadesController& barricades = session.Game().GetBarricades();
    return json{
        {"health", Rounded(barricades.HP(), 1000.0)},
        {"maxHealth", Rounded(barricades.HPMax(), 1000.0)},
        {"attackersCount", barricades.Zombies().size()},
        {"bossesCount", barricades.Bosses().size()},
    };
}

json DescribeZombies(const GameSession& session) {
    json zombies = json::array();
    for (const zombies::ZombieController* controller : session.Game().GetZombieCollection().Zombies()) {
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
        });
    }
    return zombies;
}

json DescribeWindows(const GameSession& session) {
    json windows = json::array();
    for (const ui::WindowBase* window : session.Game().GetWindowsManager().OpenedWindows()) {
        windows.push_back(window->Owner().Name());
    }
    return windows;
}

}  // namespace

json DescribeClock(const GameSession& session) {
    const engine::GameTime& time = session.Time();
    return json{
        {"time", Rounded(time.time, 1e6)},
        {"unscaledTime", Rounded(time.unscaledTime, 1e6)},
        {"frames", time.frameCount},
        {"steps", time.fixedStepCount},
        {"utc", session.Clock().UtcNow().ToIsoString()},
    };
}

json DescribeState(GameSession& session) {
    json widgets = json::array();
    for (const engine::Canvas* canvas : session.Canvases().BottomToTop()) {
        widgets.push_back(DescribeWidget(canvas->Owner(), canvas->RootLayout()));
    }
    json objects = json::array();
    for (const engine::SceneObject* root : session.GetScene().Roots()) {
        DescribeObjects(*root, objects);
    }
    return json{
        {"clock", DescribeClock(session)},
        {"screen",
         {{"width", session.ScreenWidth()},
          {"height", session.ScreenHeight()},
          {"tallScreen", session.IsTallScreen()}}},
        {"paused", session.IsPaused()},
        {"windows", DescribeWindows(session)},
        {"waves", DescribeWaves(session)},
        {"barricades", DescribeBarricades(session)},
        {"profile", DescribeProfile(session.Game().GetProfileManager())},
        {"roster", DescribeRoster(session.Game().GetCharacterCollection())},
        {"tankForces", DescribeTankForces(session.Game().GetCharacterCollection())},
        {"timers", DescribeTimers(session.Game().GetTimersManager())},
        {"night", DescribeNight(session.Game())},
        {"upgrades", DescribeShop(session.Game().GetUpgradeManager())},
        {"collection", DescribeCollection(session.Game().GetPuzzleManager())},
        {"ad", DescribeAd(session)},
        {"social", DescribeSocial(session.Game().GetSocialController())},
        {"zombies", DescribeZombies(session)},
        {"widgets", std::move(widgets)},
        {"objects", std::move(objects)},
    };
}

}  // namespace gravetap::app
