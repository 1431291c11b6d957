/*
 * Turns the tutorial's JSON into a TutorialConfig and rejects lists the tutorial manager could not
 * play through. Load opens the file and hands it to Read, which takes the waves before the steps,
 * because a scripted step is checked against the waves already added. The rules about the whole
 * list run last, once every step is in. Afterwards GetWave answers by action through FindWave.
 */
#include "game/tutorial/TutorialConfig.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/config/ConfigReader.h"
#include "engine/enums/EnumNames.h"

namespace gravetap::tutorial {

using shared::TutorialAction;

namespace {

constexpr int MaxScriptedZombies = 1000;

/// The first-boss lesson drops the shop's steps that follow these two actions, so they must be there.
void CheckShopSteps(const engine::ConfigReader& reader, const std::vector<TutorialStep>& steps) {
    // The order matters: StartHandDDTutorial removes three or two steps by count, without looking
    // at their names.
    constexpr std::array ShopSteps{TutorialAction::OpenBarricadesWindowNoBlock,
                                   TutorialAction::BuyFirstUpgrade, TutorialAction::WaitForWindowClose};
    for (std::size_t index = 0; index < steps.size(); ++index) {
        // Each occurrence is checked, and a list without this action passes.
        if (steps[index].Action() != TutorialAction::CollectOneThousand) {
            continue;
        }
        for (std::size_t next = 0; next < ShopSteps.size(); ++next) {
            // With CollectOneThousand at index 9, places 10, 11 and 12 are checked; a list that
            // ends at 10 fails on "steps[11]".
            const std::size_t at = index + 1 + next;
            if (at >= steps.size() || steps[at].Action() != ShopSteps[next]) {
                reader.Fail(
                    "steps[" + std::to_string(at) + "]",
                    "CollectOneThousand must be followed by OpenBarricadesWindowNoBlock, BuyFirstUpgrade "
                    "and WaitForWindowClose");
            }
        }
    }
}

}  // namespace

TutorialConfig TutorialConfig::Load(const std::filesystem::path& folder) {
    return Read(engine::ConfigReader::FromFile(folder / FileName));
}

TutorialConfig TutorialConfig::Read(const engine::ConfigReader& reader) {
    TutorialConfig config;
    // Turning the tutorial off does not relax the checks below: the steps must still be valid.
    config.enabled = reader.ReadBool("enabled");
    const std::size_t waveCount = reader.ArraySize("waves");
    for (std::size_t index = 0; index < waveCount; ++index) {
        const engine::ConfigReader wave = reader.Item("waves", index);
        config.AddWave({wave.ReadEnum<TutorialAction>("action"), wave.ReadNonNegativeDecimalText("waveHP"),
                        wave.ReadIntInRange("zombieCount", 1, MaxScriptedZombies)});
        wave.WarnUnreadKeys();
    }
    const std::size_t stepCount = reader.ArraySize("steps");
    for (std::size_t index = 0; index < stepCount; ++index) {
        const engine::ConfigReader step = reader.Item("steps", index);
        const auto action = step.ReadEnum<TutorialAction>("action");
        config.steps.emplace_back(action, step.ReadBool("startsNewWave"));
        step.WarnUnreadKeys();
        const bool scripted = action == TutorialAction::FirstWave || action == TutorialAction::SecondWave;
        if (scripted && !config.HasWave(action)) {
            step.Fail("action", "a scripted wave needs its size among \"waves\"");
        }
    }
    // The empty test comes first because back() on an empty vector is undefined.
    if (config.steps.empty() || config.steps.back().Action() != TutorialAction::Complete) {
        reader.Fail("steps", "the list must end with Complete, the step that stays for good");
    }
    CheckShopSteps(reader, config.steps);
    reader.WarnUnreadKeys();
    return config;
}

const TutorialWaveSettings* TutorialConfig::FindWave(TutorialAction action) const noexcept {
    // The first match wins, so a second entry for the same action has no effect.
    const auto found = std::find_if(_waves.begin(), _waves.end(),
                                    [action](const auto& wave) { return wave.action == action; });
    // The pointer leads into _waves, so adding or clearing waves can invalidate it.
    return found != _waves.end() ? &*found : nullptr;
}

const TutorialWaveSettings& TutorialConfig::GetWave(TutorialAction action) const {
    const TutorialWaveSettings* wave = FindWave(action);
    if (wave == nullptr) {
        throw std::runtime_error("TUTORIAL WAVE ON TUTORIAL STEP " + engine::EnumName(action) +
                                 " DOES NOT EXIST!");
    }
    return *wave;
}

}  // namespace gravetap::tutorial
