// A named picture in an atlas. Holding one loads no pixels: drawing it does.
#pragma once

#include <memory>
#include <string>
#include <string_view>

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

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// In canvas units.
    Vec2 Size() const;
    /// The nine-slice border in canvas units.
    Insets Border() const;
    const SpriteData& Data() const { return *_data; }

private:
    std::shared_ptr<const SpriteData> _data;
};

/// The sprites of one folder, by their short names.
class SpriteAtlas {
public:
    static constexpr bool IsRequiredField = true;

    SpriteAtlas() = default;
    explicit SpriteAtlas(std::string name) : _name(std::move(name)) {}

    /// Empty when the atlas has no such sprite.
    Sprite GetSprite(std::string_view shortName) const;

private:
    std::string _name;
};

void ParseField(Sprite& value, std::string_view text);
void ParseField(SpriteAtlas& value, std::string_view text);

}
