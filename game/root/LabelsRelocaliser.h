// When the player picks another language, every label that shows a term shows it again in that
// language: window titles, the HUD's captions and the other fixed lines built once at start.
#pragma once

#include "engine/localisation/Localisation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Connection.h"
#include "engine/ui/TextLabel.h"
#include "game/shared/Signals.h"

namespace gravetap::root {

class LabelsRelocaliser {
public:
    /// All three must outlive the relocaliser.
    LabelsRelocaliser(const engine::Scene& scene, const engine::Localisation& localisation,
                      shared::Signals& signals)
        : _scene(scene),
          _localisation(localisation),
          _languageChanged(
              signals.Get<shared::LanguageChangedSignal>().Connect<&LabelsRelocaliser::OnLanguageChanged>(
                  *this)) {}

private:
    void OnLanguageChanged() {
        for (const engine::SceneObject* root : _scene.Roots()) {
            Relocalise(*root);
        }
    }

    void Relocalise(const engine::SceneObject& object) {
        if (auto* label = object.GetComponent<engine::TextLabel>()) {
            label->Relocalise(_localisation);
        }
        for (const engine::Transform* child : object.GetTransform().Children()) {
            Relocalise(child->Owner());
        }
    }

    const engine::Scene& _scene;
    const engine::Localisation& _localisation;
    engine::Connection _languageChanged;
};

}  // namespace gravetap::root
