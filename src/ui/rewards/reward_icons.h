// The sprite of each kind of reward, as a template lists them.
#pragma once

#include "core/util/list_extensions.h"
#include "engine/assets/sprite.h"
#include "engine/scene/fields.h"

namespace quorral::ui {

template <class Type>
struct RewardIcon {
    Type type{};
    Sprite sprite;

    void Describe(Fields& fields) { fields.Add("type", type).Add("sprite", sprite); }
};

/// Empty when the list has no icon for that type.
template <class Type>
Sprite IconOf(const std::vector<RewardIcon<Type>>& icons, Type type) {
    const auto* icon = FindBy(icons, &RewardIcon<Type>::type, type);
    return icon ? icon->sprite : Sprite();
}

}
