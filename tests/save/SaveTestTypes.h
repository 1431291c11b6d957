// Small savables for the save tests: a service and a scene object holding the same state, one member
// of each kind a save file has, with defaults that differ from the readers' defaults.
#pragma once

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "game/bignum/InfInt.h"
#include "game/save/SavableCollection.h"
#include "game/save/SavableMonoBehaviour.h"
#include "game/save/SaveJson.h"

namespace gravetap::tests {

/// The copies kept of a damaged save file beside it, oldest first: by their time, then by the
/// counter ("-1", "-2"...) that copies of the same second get.
inline std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".damaged-";
    std::vector<std::pair<std::pair<std::string, int>, std::filesystem::path>> copies;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) {
            const std::string stamp = name.substr(prefix.size(), 16);
            const std::string counter = name.substr(std::min(name.size(), prefix.size() + 17));
            copies.push_back({{stamp, counter.empty() ? 0 : std::stoi(counter)}, entry.path()});
        }
    }
    std::ranges::sort(copies);
    std::vector<std::filesystem::path> paths;
    for (auto& copy : copies) {
        paths.push_back(std::move(copy.second));
    }
    return paths;
}

struct TestState {
    int count = 5;
    bignum::InfInt amount{42};
    bool flag = true;
    std::string name = "fresh";

    /// Makes the next writes fail as a broken owner would.
    bool failToSerialize = false;
    /// Each write appends `fileName` here, when given.
    std::vector<std::string>* writes = nullptr;
    std::string fileName;

    [[nodiscard]] nlohmann::json Serialize() const {
        if (failToSerialize) {
            throw std::runtime_error("cannot describe the state");
        }
        if (writes != nullptr) {
            writes->push_back(fileName);
        }
        return {{"count", count}, {"amount", amount.Serialize()}, {"flag", flag}, {"name", name}};
    }
    /// In key order, so a bad member stops the reading with the earlier ones applied.
    void Apply(const nlohmann::json& saved) {
        count = save::SaveJson::ReadInt(saved, "count");
        save::SaveJson::ReadInfInt(saved, "amount", amount);
        flag = save::SaveJson::ReadBool(saved, "flag");
        name = save::SaveJson::ReadString(saved, "name");
    }
};

class TestService final : public save::SavableCollection {
public:
    /// Each write appends the file name to `writes`, when given.
    TestService(const engine::PersistentStorage& storage, std::string fileName,
                std::vector<std::string>* writes = nullptr)
        : SavableCollection(storage, fileName) {
        state.writes = writes;
        state.fileName = std::move(fileName);
    }

    TestState state;

    void Change(int count) {
        state.count = count;
        SetDirty(false);
    }

    [[nodiscard]] nlohmann::json Serialize() const override { return state.Serialize(); }

protected:
    void OnDeserialize(const nlohmann::json& saved) override { state.Apply(saved); }
};

class TestSceneObject final : public save::SavableMonoBehaviour {
public:
    TestSceneObject(const engine::PersistentStorage& storage, std::string fileName, bool manualStart = false,
                    std::vector<std::string>* writes = nullptr)
        : SavableMonoBehaviour(storage, fileName, manualStart) {
        state.writes = writes;
        state.fileName = std::move(fileName);
    }

    TestState state;
    /// The hooks in the order they were called.
    std::vector<std::string> calls;

    void Change(int count) {
        state.count = count;
        SetDirty(false);
    }

    void ManualStart() override {
        calls.emplace_back("ManualStart");
        Deserialize();
    }

    [[nodiscard]] nlohmann::json Serialize() const override { return state.Serialize(); }

protected:
    void OnAwake() override { calls.emplace_back("OnAwake"); }
    void OnStart() override { calls.emplace_back("OnStart"); }
    void OnLateStart() override { calls.emplace_back("OnLateStart"); }
    void OnDeserialize(const nlohmann::json& saved) override {
        calls.emplace_back("OnDeserialize");
        state.Apply(saved);
    }
};

}  // namespace gravetap::tests
