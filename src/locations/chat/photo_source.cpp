/*
 * Looks up photos by name, first in the atlas and then among stored textures, and turns a failed
 * lookup into a logged warning and an empty sprite.
 */
#include "locations/chat/photo_source.h"

#include "core/util/persistent_texture_loader.h"
#include "engine/base/log.h"

namespace quorral::locations::photo_chat {

void PhotoSource::Describe(Fields& fields) {
    fields.Add("photosAtlas", photosAtlas).Add("photosBlurredAtlas", photosBlurredAtlas);
}

Sprite PhotoSource::GetPhoto(const std::string& name) const {
    if (Sprite photo = photosAtlas.GetSprite(name)) return photo;
    try {
        return PersistentTextureLoader::GetTexture(name);
    } catch (const std::exception& error) {
        LogWarning("[PhotoSource.GetPhoto] No photo {}: {}", name, error.what());
        return {};
    }
}

}
