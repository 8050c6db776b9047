/*
 * Finds sprites by name and fetches their pixels when asked. AtlasIndexes parses the JSON index of
 * an atlas into SpriteData records, which hold a page path and an area; SpriteData::ReadPixels has
 * RecentPages supply the page and decodes that area from it. Sprites made at run time go through
 * NewRuntimeSprite and carry their own pixels or a blur instead.
 */
#include "engine/assets/sprite.h"

#include <fmt/core.h>

#include <list>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/sprite_data.h"
#include "engine/base/json.h"
#include "engine/base/service.h"
#include "engine/host/host.h"

namespace quorral::inline engine {
namespace {

using Sprites = std::map<std::string, Sprite, std::less<>>;

/// The atlas indexes that have been asked for; one that does not exist is empty.
class AtlasIndexes {
public:
    // The reference stays good while other atlases are added, since map nodes do not move and none
    // is erased. A missing atlas is kept as an empty entry, so its file is not looked for again.
    const Sprites& Of(std::string_view atlas) {
        const auto known = _atlases.find(atlas);
        if (known != _atlases.end()) return known->second;
        return _atlases.emplace(atlas, Read(atlas)).first->second;
    }

private:
    static Sprites Read(std::string_view atlas) {
        const std::string path = fmt::format("atlases/{}.json", atlas);
        const auto text = GetHost().assets.Read(path);
        if (!text) return {};
        // Page files are named relative to the index: atlas "a/b" is read from atlases/a/b.json
        // and its pages from atlases/a/.
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        const auto index = ParseJson(*text);
        Sprites sprites;
        for (const auto& [name, entry] : index.at("sprites").items()) {
            const auto& page = index.at("pages").at(entry.at("page").get<int>());
            const auto& rect = entry.at("rect");
            const auto& border = entry.at("border");
            auto data = std::make_shared<SpriteData>();
            data->name = fmt::format("{}/{}", atlas, name);
            data->size = {entry.at("size").at(0), entry.at("size").at(1)};
            data->border = {border.at(0), border.at(1), border.at(2), border.at(3)};
            data->area = {rect.at(0), rect.at(1), rect.at(2), rect.at(3)};
            data->pagePath = folder + page.at("file").get<std::string>();
            data->opaque = entry.value("opaque", false);
            sprites.emplace(name, std::move(data));
        }
        return sprites;
    }

    std::map<std::string, Sprites, std::less<>> _atlases;
};

/// The page files read last, still encoded. The renderer takes sprites out of them one by one as
/// they are first drawn, so a page is usually wanted many times in a row.
class RecentPages {
public:
    /// The reader holds until the next call.
    PageReader& Get(const std::string& path) {
        const auto known = std::find_if(_pages.begin(), _pages.end(),
                                        [&](const Page& page) { return page.path == path; });
        if (known != _pages.end()) {
            // Moves the list node itself, so the page's file and the reader pointing into it stay
            // where they are.
            _pages.splice(_pages.begin(), _pages, known);
            return known->reader;
        }
        // Runs before the new page is added, so the total may exceed the budget by up to the size
        // of the newest page until the next miss. With two pages of 2 MiB held, the older goes and
        // 2 MiB remain.
        while (_bytes > Budget) {
            _bytes -= _pages.back().file.size();
            _pages.pop_back();
        }
        auto file = GetHost().assets.Read(path);
        if (!file) throw std::runtime_error(fmt::format("The page {} is missing", path));
        _bytes += _pages.emplace_front(path, std::move(*file)).file.size();
        return _pages.front().reader;
    }

private:
    static constexpr std::size_t Budget = 3 << 20;

    // The reader points into the file, so a page must not be copied or moved; the list builds it
    // in place.
    struct Page {
        Page(std::string name, std::string bytes)
            : path(std::move(name)),
              file(std::move(bytes)),
              reader({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}) {}

        std::string path;
        std::string file;
        // Declared after file because members are initialised in that order.
        PageReader reader;
    };

    /// The latest first.
    std::list<Page> _pages;
    std::size_t _bytes = 0;
};

std::shared_ptr<SpriteData> NewRuntimeSprite(std::string name, int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A sprite needs a size");
    auto data = std::make_shared<SpriteData>();
    data->name = std::move(name);
    data->size = {static_cast<float>(width), static_cast<float>(height)};
    data->area = {0, 0, width, height};
    return data;
}

}

SpriteData::SpriteData() {
    static std::uint64_t lastId = 0;
    id = ++lastId;
}

Bitmap SpriteData::ReadPixels() const {
    if (blur) throw std::logic_error("The pixels of a render texture cannot be read");
    // An atlas sprite is decoded anew on each call, since only its encoded page is kept.
    return pixels ? *pixels : Service<RecentPages>().Get(pagePath).Read(area);
}

Sprite Sprite::Find(std::string_view name) {
    // The last slash divides: "a/b/c" is sprite c of atlas a/b.
    const auto slash = name.rfind('/');
    if (slash == name.npos) return {};
    return SpriteAtlas(std::string(name.substr(0, slash))).GetSprite(name.substr(slash + 1));
}

Sprite Sprite::Get(std::string_view name) {
    Sprite sprite = Find(name);
    if (!sprite) throw std::invalid_argument(fmt::format("no sprite '{}'", name));
    return sprite;
}

Sprite Sprite::FromPixels(std::string name, Bitmap pixels) {
    // The sides are read before the next line moves the picture away.
    auto data = NewRuntimeSprite(std::move(name), pixels.width, pixels.height);
    data->pixels = std::move(pixels);
    return Sprite(std::move(data));
}

Sprite Sprite::BlurPass(Sprite source, int width, int height, Axis axis, float radius) {
    // Data throws for an empty source. The blur below keeps the source alive, so a second pass
    // also holds the first.
    auto data = NewRuntimeSprite(source.Data().name, width, height);
    data->blur = {std::move(source), axis, radius};
    return Sprite(std::move(data));
}

const SpriteData& Sprite::Data() const {
    if (!_data) throw std::logic_error("The sprite is empty");
    return *_data;
}

const std::string& Sprite::Name() const {
    // Gives the returned reference something lasting to refer to when the sprite is empty.
    static const std::string none;
    return _data ? _data->name : none;
}

Vec2 Sprite::Size() const {
    return _data ? _data->size : Vec2{};
}

Insets Sprite::Border() const {
    return _data ? _data->border : Insets{};
}

Vec2 Sprite::PixelSize() const {
    const PixelRect area = _data ? _data->area : PixelRect{};
    return {static_cast<float>(area.width), static_cast<float>(area.height)};
}

bool Sprite::IsRenderTexture() const {
    return _data && _data->blur;
}

Bitmap Sprite::ReadPixels() const {
    return Data().ReadPixels();
}

// Lookups of one name share one SpriteData, so the handles compare equal.
Sprite SpriteAtlas::GetSprite(std::string_view shortName) const {
    const Sprites& sprites = Service<AtlasIndexes>().Of(_name);
    const auto found = sprites.find(shortName);
    return found == sprites.end() ? Sprite() : found->second;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    // The map's order is what sorts the names.
    for (const auto& [name, sprite] : Service<AtlasIndexes>().Of(_name)) names.push_back(name);
    return names;
}

// Empty text is a valid field that means no sprite, while an unknown name throws.
void ParseField(Sprite& value, std::string_view text) {
    value = text.empty() ? Sprite() : Sprite::Get(text);
}

void ParseField(SpriteAtlas& value, std::string_view text) {
    value = SpriteAtlas(std::string(text));
    // An index without sprites counts as no atlas.
    if (!value.Exists()) throw std::invalid_argument(fmt::format("no atlas '{}'", text));
}

}
