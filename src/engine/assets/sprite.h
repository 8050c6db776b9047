// A named picture in an atlas. Holding one loads no pixels: drawing it does.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/base/math.h"

namespace quorral::inline engine {

struct SpriteData;

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteData> data) : _data(std::move(data)) {}

    /// By full name, such as "Kit/panel"; empty when there is none.
    static Sprite Find(std::string_view name);
    /// The same, but throws when there is none.
    static Sprite Get(std::string_view name);

    /// A picture made at run time, one pixel to a canvas unit. It ends with its last handle.
    static Sprite FromPixels(std::string name, Bitmap pixels);
    /// A render texture of that size, holding the source stretched over it and blurred along one
    /// axis, `radius` of its own pixels each way. A full blur is two passes, one along each axis.
    /// The graphics device makes it when it is first drawn, and frees it with its last handle.
    static Sprite BlurPass(Sprite source, int width, int height, Axis axis, float radius);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// In canvas units.
    Vec2 Size() const;
    /// The nine-slice border in canvas units.
    Insets Border() const;
    /// The size of its picture in pixels.
    Vec2 PixelSize() const;
    bool IsRenderTexture() const;
    /// A copy of its picture. Throws for a render texture, which only the graphics device has.
    Bitmap ReadPixels() const;
    /// Throws for an empty sprite.
    const SpriteData& Data() const;

private:
    std::shared_ptr<const SpriteData> _data;
};

/// The sprites of one folder, by their short names.
class SpriteAtlas {
public:
    static constexpr bool IsRequiredField = true;

    SpriteAtlas() = default;
    explicit SpriteAtlas(std::string name) : _name(std::move(name)) {}

    /// Nothing when there is no such atlas.
    static std::optional<SpriteAtlas> Find(std::string_view name) {
        SpriteAtlas atlas{std::string(name)};
        return atlas.Exists() ? std::optional(std::move(atlas)) : std::nullopt;
    }

    /// Empty when the atlas has no such sprite.
    Sprite GetSprite(std::string_view shortName) const;
    /// Sorted.
    std::vector<std::string> SpriteNames() const;
    const std::string& Name() const { return _name; }
    bool Exists() const { return !SpriteNames().empty(); }

private:
    std::string _name;
};

void ParseField(Sprite& value, std::string_view text);
void ParseField(SpriteAtlas& value, std::string_view text);

}
