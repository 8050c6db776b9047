// Loads a resource by its path without holding up the frame that asks for it.
#pragma once

#include <string>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/task.h"

namespace quorral::inline core {

class ResourceLoader {
public:
    /// For any type with a static `Find(path)`, such as Template and Sprite. A missing resource
    /// logs a warning and gives an empty one.
    template <class T>
    static auto Load(std::string path) -> Task<decltype(T::Find(path))> {
        co_await RealSeconds(PollInterval);
        auto asset = T::Find(path);
        if (!asset)
            LogWarning("Asset of type {}  cant load by path {}!", TypeName(typeid(T)), path);
        co_return asset;
    }

private:
    static constexpr double PollInterval = 0.01;
};

}
