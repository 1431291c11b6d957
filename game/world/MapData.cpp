// A map without a layout for the screen's class still plays on its first layout, with a warning,
// rather than leaving the road without spawn points.
#include "game/world/MapData.h"

#include <algorithm>
#include <utility>

#include "engine/logging/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/world/ScreenShape.h"

namespace gravetap::world {

MapData::MapData(engine::Transform& zombieTarget, std::vector<SpawnControllerContainer*> spawnContainers)
    : _zombieTargetPoint(zombieTarget) {
    // Going through the update switches every layout off; no layout is in use yet, so its first
    // branch is skipped.
    UpdateSpawnPointContainersList(std::move(spawnContainers));
}

void MapData::UpdateSpawnPointContainersList(std::vector<SpawnControllerContainer*> spawnContainers) {
    // The layout in use may be missing from the new list, and the loop below reaches only the new
    // layouts, so it is switched off here. Clearing the pointer also makes the next
    // SelectContainer run Init, even on a layout that was in use before.
    if (_currentContainer != nullptr) {
        _currentContainer->Owner().SetActive(false);
        _currentContainer = nullptr;
    }
    _spawnContainers = std::move(spawnContainers);
    for (SpawnControllerContainer* container : _spawnContainers) {
        container->Owner().SetActive(false);
    }
}

SpawnControllerContainer* MapData::Init(float screenWidthOverHeight) {
    return SelectContainer(ScreenShape::FactorOf(screenWidthOverHeight));
}

SpawnControllerContainer* MapData::SelectContainer(int factor) {
    if (_spawnContainers.empty()) {
        engine::Log::Error("MapData: the map has no spawn layout; no zombie can be placed");
        return nullptr;
    }
    const auto match = std::find_if(_spawnContainers.begin(), _spawnContainers.end(),
                                    [factor](const SpawnControllerContainer* container) {
                                        return container->Factor() == factor;
                                    });
    // With layouts of classes 0 and 1, factor 1 picks the second. With a single layout of class 0,
    // factor 1 finds no match and takes that one, with the warning below.
    SpawnControllerContainer* chosen = match == _spawnContainers.end() ? _spawnContainers.front() : *match;
    if (match == _spawnContainers.end()) {
        engine::Log::Warn("MapData: no spawn layout for screen-shape class {}; using the first one (class {})",
                          factor, chosen->Factor());
    }
    // Init empties the spawn points, so running it again on the layout in use would report points
    // as free while zombies still stand in them.
    if (chosen == _currentContainer) {
        return chosen;
    }
    if (_currentContainer != nullptr) {
        _currentContainer->Owner().SetActive(false);
    }
    _currentContainer = chosen;
    chosen->Owner().SetActive(true);
    chosen->Init();
    return chosen;
}

engine::Transform* MapData::GetFreeZombieSpawnPoint() const noexcept {
    // No layout is in use before the first selection, nor between a list update and the next
    // selection.
    ZombieSpawnController* point =
        _currentContainer == nullptr ? nullptr : _currentContainer->GetZombieSpawnPoint();
    return point == nullptr ? nullptr : &point->GetTransform();
}

engine::Transform* MapData::GetZombieBossSpawnPoint(engine::IRandom& random) const {
    ZombieSpawnController* point =
        _currentContainer == nullptr ? nullptr : _currentContainer->GetBossSpawnPoint(random);
    return point == nullptr ? nullptr : &point->GetTransform();
}

// Areas are neither checked for duplicates nor removed: one added twice hears each event twice,
// and each must outlive the map's calls to it.
void MapData::AddAttackAreaListener(IAttackAreaZombieListener& attackArea) {
    _attackAreas.push_back(&attackArea);
}

void MapData::OnZombieDied(const engine::SceneObject& zombieObject, zombies::ZombieController& controller,
                           zombies::Zombie& record) {
    for (IAttackAreaZombieListener* attackArea : _attackAreas) {
        attackArea->OnZombieDied(controller, record);
    }
    // Spawn points know a zombie by its object's address, not by controller or record; a zombie
    // that stands in none of them changes nothing.
    if (_currentContainer != nullptr) {
        _currentContainer->OnZombieDied(zombieObject);
    }
}

void MapData::Reset() {
    for (IAttackAreaZombieListener* attackArea : _attackAreas) {
        attackArea->Reset();
    }
    if (_currentContainer != nullptr) {
        _currentContainer->Reset();
    }
}

}  // namespace gravetap::world
