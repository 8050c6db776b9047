/*
 * Makes a blurred sprite by feeding the result of a horizontal pass into a vertical one, and
 * empties handles to such results.
 */
#include "core/screen/texture_blur.h"

namespace quorral::inline core {

void TextureBlur::Describe(Fields& fields) {
    fields.Add("firstPassSize", firstPassSize).Add("secondPassSize", secondPassSize);
    fields.Add("radius", radius);
}

Sprite TextureBlur::BlurTexture(const Sprite& sprite) const {
    const auto pass = [this](const Sprite& source, Vec2 size, Axis axis) {
        return Sprite::BlurPass(source, static_cast<int>(size.x), static_cast<int>(size.y), axis,
                                radius);
    };
    return pass(pass(sprite, firstPassSize, Axis::Horizontal), secondPassSize, Axis::Vertical);
}

void TextureBlur::ReleaseTexture(Sprite& texture) const {
    // Checked before the handle is emptied, so a refused sprite stays as it was.
    if (!texture.IsRenderTexture()) throw std::invalid_argument("It is not a render texture");
    texture = {};
}

}
