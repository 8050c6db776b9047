// Keeps reward photos as PNG files in the data folder, each named exactly as its photo.
#pragma once

#include <string_view>

#include "engine/assets/sprite.h"

namespace quorral::inline core {

class PersistentTextureLoader {
public:
    /// A failure is logged and goes no further.
    static void SetTexture(std::string_view name, const Sprite& texture);
    /// At the size that it was stored in. Throws when the file is missing or unreadable.
    static Sprite GetTexture(std::string_view name);
};

}
