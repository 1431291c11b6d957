// Base of the savable scene objects: the file name is authored, the path is fixed when the object is
// created, and the object loads itself at its first start step unless its owner starts it by hand.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/files/PersistentStorage.h"
#include "game/save/Savable.h"

namespace gravetap::save {

class SavableMonoBehaviour : public Savable {
public:
    // ---- lifecycle, called by whatever drives the scene objects -------------------------------
    /// When the object is created: not dirty, the full path computed (creating the saves folder), OnAwake().
    void Awake();
    /// At the first start step: OnStart(), Deserialize(), OnLateStart(); nothing with a manual start.
    void Start();
    /// Loads an object with a manual start; its owner calls it.
    virtual void ManualStart() {}

    /// Null: nothing to write.
    [[nodiscard]] nlohmann::json Serialize() const override;

protected:
    /// `fileName` and `manualStart` are the object's authored values.
    SavableMonoBehaviour(const engine::PersistentStorage& storage, std::string fileName, bool manualStart);

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnLateStart() {}
    void OnDeserialize(const nlohmann::json& saved) override { static_cast<void>(saved); }

private:
    const engine::PersistentStorage& _storage;
    bool _manualStart = false;
    std::string _fileName;
};

}  // namespace gravetap::save
