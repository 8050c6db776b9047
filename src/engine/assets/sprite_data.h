// What stands behind a Sprite handle, for the renderer.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/assets/sprite.h"

namespace quorral::inline engine {

struct SpriteData : std::enable_shared_from_this<SpriteData> {
    struct Blur {
        Sprite source;
        Axis axis;
        float radius;
    };

    SpriteData();

    Bitmap ReadPixels() const;

    /// Never given out twice, unlike an address.
    std::uint64_t id;
    std::string name;
    Vec2 size;
    Insets border;
    /// In its page.
    PixelRect area;
    /// A sprite of an atlas without a transparent pixel, as the bake found.
    bool opaque = false;

    /// Exactly one of these three is set.
    std::string pagePath;
    std::optional<Bitmap> pixels;
    std::optional<Blur> blur;
};

}
