/*
 * Renders sprites and packs them, one atlas per folder of sprite names. An atlas whose index on
 * disk has the current key, with its pages present, is left alone; for the others every sprite is
 * rendered or fetched from the cache, and then the pages and the index are written again. Both
 * stages share the same entries, so rendering has to finish before packing starts.
 */
#include "bake/atlas.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <map>
#include <nlohmann/json.hpp>

#include "bake/jobs.h"
#include "bake/svg_renderer.h"
#include "engine/base/json.h"

namespace quorral::bake {
namespace {

using nlohmann::json;

// Small, because the game decodes whole rows of a page to take one sprite out of it.
constexpr int PageSide = 512;
// Kept free on each side of a sprite: a picture of 100 by 50 takes up 108 by 58 on its page.
constexpr int Margin = 4;
// Raised when the index gains a field, so that every index is written again.
constexpr int IndexVersion = 2;

struct Entry {
    const SpriteSource* source = nullptr;
    std::string key{};
    std::string rendered{};  // As a page file: a whole game's raw pixels would be too many.
};

using Atlas = std::map<std::string, Entry>;

struct Placement {
    std::string name;
    Image image;
    int x = 0;
    int y = 0;
};

using Page = std::vector<Placement>;

// The game draws such a picture without blending, and need not look at its pixels to know.
bool IsOpaque(const Image& image) {
    for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) {
        if (image.pixels[alpha] != 255) return false;
    }
    return true;
}

// Covers only what changes the pixels. Border and ownPage go into the atlas key instead, so
// changing them rewrites the atlas while its renders can still come from the cache.
std::string RenderKey(const SpriteSource& sprite) {
    const Blur blur = sprite.options.blur.value_or(Blur{});
    return ContentKey(fmt::format("{} {} {} {}", sprite.options.scale, static_cast<int>(blur.kind),
                                  blur.radius, sprite.svg));
}

// The map is sorted by name, so the order of the incoming sprites does not change the key.
std::string AtlasKey(const Atlas& atlas) {
    std::string content = fmt::format("{};", IndexVersion);
    for (const auto& [name, entry] : atlas) {
        const SpriteOptions& options = entry.source->options;
        content += fmt::format("{} {} {} {};", name, entry.key, fmt::join(options.border, " "),
                               options.ownPage);
    }
    return ContentKey(content);
}

// Splits ui/shop/coin into the atlas ui/shop and the sprite coin. A name without a folder is
// refused, and so is a name used twice, with both origins in the message. The entries point into
// the given list, which has to outlive them.
std::map<std::string, Atlas> GroupByAtlas(const std::vector<SpriteSource>& sprites) {
    std::map<std::string, Atlas> atlases;
    for (const auto& sprite : sprites) {
        const fs::path name = sprite.name;
        if (!name.has_parent_path()) {
            throw std::runtime_error(sprite.origin + ": " + sprite.name + " is in no atlas folder");
        }
        const auto [entry, added] =
            atlases[name.parent_path()].emplace(name.filename(), Entry{&sprite, RenderKey(sprite)});
        if (!added) {
            throw std::runtime_error(fmt::format("{}: {} is also in {}", sprite.origin, sprite.name,
                                                 entry->second.source->origin));
        }
    }
    return atlases;
}

std::string Render(const SpriteSource& sprite) {
    Image image = RenderSvg(sprite.svg, sprite.options.scale);
    if (const auto& blur = sprite.options.blur) {
        // The radius is scaled along with the drawing: 4 at scale 2 becomes 8. For motion the
        // first of the two deviations is zero.
        const float deviation = blur->radius * sprite.options.scale;
        BlurImage(image, blur->kind == BlurKind::Motion ? 0 : deviation, deviation);
    }
    return ToPageFile(image);
}

// Moves as many of the waiting sprites as fit onto a new page.
Page FillPage(Page& waiting) {
    std::vector<stbrp_rect> rects(waiting.size());
    for (size_t i = 0; i < waiting.size(); ++i) {
        rects[i].w = waiting[i].image.width + 2 * Margin;
        rects[i].h = waiting[i].image.height + 2 * Margin;
    }
    // With at least one node for each pixel of width, stb_rect_pack works with exact widths
    // instead of rounding them up.
    std::vector<stbrp_node> nodes(PageSide);
    stbrp_context context;
    stbrp_init_target(&context, PageSide, PageSide, nodes.data(), PageSide);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    Page page;
    Page rest;
    // The packer hands the rectangles back in their original order, so index i still means the
    // same sprite.
    for (size_t i = 0; i < waiting.size(); ++i) {
        if (rects[i].was_packed) {
            waiting[i].x = rects[i].x;
            waiting[i].y = rects[i].y;
        }
        (rects[i].was_packed ? page : rest).push_back(std::move(waiting[i]));
    }
    waiting = std::move(rest);
    return page;
}

std::vector<Page> LayOut(const Atlas& atlas) {
    std::vector<Page> pages;
    Page waiting;
    for (const auto& [name, entry] : atlas) {
        Image image = FromPageFile(entry.rendered);
        // A side of 504 is the largest that fits with its margins (504 + 8 = 512); 505 gets a page
        // of its own. So every waiting sprite fits an empty page, each FillPage call places at
        // least one, and the loop below ends.
        const bool alone = entry.source->options.ownPage ||
                           std::max(image.width, image.height) + 2 * Margin > PageSide;
        (alone ? pages.emplace_back() : waiting).push_back({name, std::move(image)});
    }
    while (!waiting.empty()) pages.push_back(FillPage(waiting));
    return pages;
}

Image Compose(const Page& page) {
    // The page shrinks to what is used: a lone picture of 20 by 10 gives 28 by 18, and an
    // oversized one gives a page larger than PageSide.
    int width = 0;
    int height = 0;
    for (const auto& placed : page) {
        width = std::max(width, placed.x + placed.image.width + 2 * Margin);
        height = std::max(height, placed.y + placed.image.height + 2 * Margin);
    }
    Image image = BlankImage(width, height);
    for (const auto& placed : page) {
        PasteExtruded(image, placed.image, placed.x + Margin, placed.y + Margin, Margin);
    }
    return image;
}

void WriteAtlas(const Atlas& atlas, const fs::path& indexFile) {
    json index{{"key", AtlasKey(atlas)}, {"pages", json::array()}};
    for (const Page& page : LayOut(atlas)) {
        const size_t number = index["pages"].size();
        const std::string file = fmt::format("{}.{}.page", indexFile.stem().string(), number);
        const Image image = Compose(page);
        WriteFile(indexFile.parent_path() / file, ToPageFile(image));
        index["pages"].push_back(
            {{"file", file}, {"width", image.width}, {"height", image.height}});
        for (const auto& [name, pixels, x, y] : page) {
            const SpriteSource& source = *atlas.at(name).source;
            const SvgSize size = MeasureSvg(source.svg);
            // The rect is in page pixels and leaves the margin out, while size is measured from
            // the SVG without the scale option.
            index["sprites"][name] = {
                {"page", number},
                {"rect", {x + Margin, y + Margin, pixels.width, pixels.height}},
                {"size", {size.width, size.height}},
                {"border", source.options.border},
                {"opaque", IsOpaque(pixels)}};
        }
    }
    // Written last, so that a new key reaches the disk only after the pages it stands for.
    WriteFile(indexFile, index.dump());
}

// The index and its pages, or nothing if what is on disk is missing or out of date.
std::vector<fs::path> CurrentFiles(const Atlas& atlas, const fs::path& indexFile) {
    if (!fs::exists(indexFile)) return {};
    const json index = ParseJson(ReadFile(indexFile), false);
    if (!index.is_object() || index.value("key", "") != AtlasKey(atlas)) return {};
    std::vector<fs::path> files{indexFile};
    for (const json& page : index.at("pages")) {
        files.push_back(indexFile.parent_path() / page.at("file").get<std::string>());
        if (!fs::exists(files.back())) return {};
    }
    return files;
}

// The job keeps references to the entry and the cache, so both must stay where they are until it
// has run.
Job RenderJob(Entry& entry, const Cache& cache) {
    return {entry.source->origin + ": " + entry.source->name, [&] {
                entry.rendered = cache.GetOrMake(entry.key, [&] { return Render(*entry.source); });
            }};
}

}

std::set<fs::path> BakeAtlases(const std::vector<SpriteSource>& sprites, const fs::path& folder,
                               const Cache& cache) {
    auto atlases = GroupByAtlas(sprites);
    const auto indexOf = [&](const std::string& name) { return folder / (name + ".json"); };
    std::vector<Job> renders;
    std::vector<Job> packs;
    for (auto& [name, atlas] : atlases) {
        if (!CurrentFiles(atlas, indexOf(name)).empty()) continue;
        for (auto& [spriteName, entry] : atlas) renders.push_back(RenderJob(entry, cache));
        packs.push_back({name, std::bind_front(WriteAtlas, std::cref(atlas), indexOf(name))});
    }
    // Packing reads entry.rendered, which these jobs fill in.
    RunJobs(renders);
    RunJobs(packs);

    std::set<fs::path> files;
    // Looks at the disk again, so that untouched and newly written atlases are both in the result.
    for (const auto& [name, atlas] : atlases) {
        for (auto& file : CurrentFiles(atlas, indexOf(name))) files.insert(std::move(file));
    }
    return files;
}

}
