// The service that makes blurred copies of sprites.
#pragma once

#include "core/registry/managers_holder.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace quorral::inline core {

/// Blurs in two passes, across and then down, each into a texture of its own size.
class TextureBlur : public Component, public IManager {
public:
    void Describe(Fields& fields) override;

    /// Of the sprite's own area, at the second pass's size whatever the sprite's.
    Sprite BlurTexture(const Sprite& sprite) const;
    /// Empties the handle; the texture goes with its last one. Throws for any other sprite.
    void ReleaseTexture(Sprite& texture) const;

private:
    void OnCreated() override { ManagersHolder::AddManager(*this); }

    /// In pixels.
    Vec2 firstPassSize{256, 256};
    Vec2 secondPassSize{256, 256};
    float radius = 8;
};

}
