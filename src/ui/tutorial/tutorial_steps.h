// What a guided tutorial shows at each of its steps, as a template lists it.
#pragma once

#include "core/util/list_extensions.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace quorral::ui {

struct TutorialStep {
    std::string id;
    std::vector<Ref<Node>> components;

    void Describe(Fields& fields) { fields.Add("id", id).Add("components", components); }
    void ShowComponent(bool active) const {
        for (const Ref<Node>& component : components) component->SetActive(active);
    }
};

/// Does nothing for a step that is not listed.
inline void ShowStep(const std::vector<TutorialStep>& steps, const std::string& id, bool shown) {
    if (const auto* step = FindBy(steps, &TutorialStep::id, id)) step->ShowComponent(shown);
}

inline void HideSteps(const std::vector<TutorialStep>& steps) {
    for (const TutorialStep& step : steps) step.ShowComponent(false);
}

}
