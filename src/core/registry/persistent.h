// Components and nodes that outlive scenes.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace quorral::inline core {

/// Makes a component on a node of its own, named after its class, that survives scene loads.
template <class T>
T& CreatePersistent() {
    return Scenes().Kept().AddChild(TypeName(typeid(T))).template Add<T>();
}

/// Takes its node out of the scene that made it, so that it survives scene loads.
class KeepAlive : public Component {
private:
    void OnCreated() override { Scenes().Keep(GetNode()); }
};

}
