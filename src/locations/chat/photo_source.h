// Finds a message's photo and its blurred cover.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/fields.h"

namespace quorral::locations::photo_chat {

/// Its fields appear among those of the component that has it.
class PhotoSource {
public:
    void Describe(Fields& fields);

    /// From the atlas, else the stored one that an event handed out; empty when there is neither.
    Sprite GetPhoto(const std::string& name) const;
    Sprite GetBlurred(const std::string& name) const { return photosBlurredAtlas.GetSprite(name); }

private:
    SpriteAtlas photosAtlas;
    SpriteAtlas photosBlurredAtlas;
};

}
