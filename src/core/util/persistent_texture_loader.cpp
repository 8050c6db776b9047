/*
 * Encodes a sprite's pixels as PNG into the host's data store under the photo's name, and decodes
 * them into a new sprite on request.
 */
#include "core/util/persistent_texture_loader.h"

#include "engine/assets/bitmap.h"
#include "engine/base/log.h"
#include "engine/host/host.h"

namespace quorral::inline core {

void PersistentTextureLoader::SetTexture(std::string_view name, const Sprite& texture) {
    RunLogged("PersistentTextureLoader.SetTexture",
              [&] { GetHost().data.Write(name, EncodePng(texture.ReadPixels())); });
}

Sprite PersistentTextureLoader::GetTexture(std::string_view name) {
    const auto bytes = GetHost().data.Read(name);
    // Checked first, since an empty optional has no bytes to decode.
    if (!bytes) throw std::runtime_error(fmt::format("There is no stored photo '{}'", name));
    return Sprite::FromPixels(std::string(name), DecodePng(*bytes));
}

}
