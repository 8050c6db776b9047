/*
 * Writes a character's rig, looks and animations into one JSON skeleton file and adds the slot
 * pictures it refers to as sprites. The rig goes in once, then each look adds its map from slots
 * and variants to picture indexes, and its own animations. The file and the table of pictures are
 * filled across the looks, so equal pictures are shared and an index holds for the whole file,
 * which reaches the catalog only after the last look.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "bake/cast/expansion.h"
#include "bake/cast/figure.h"

namespace quorral::bake::cast {
namespace {

using nlohmann::json;

/// Keeps the float's noise out of the file.
double Rounded(float value) {
    // 0.1f widens to about 0.1000000015, which this turns back into 0.1.
    return std::round(static_cast<double>(value) * 1000) / 1000;
}

// Collects the poses of the animation keys alone, which is what lets IsShown tell that a variant
// is used by no animation.
std::vector<Pose> KeyPoses(const Figure& figure) {
    std::vector<Pose> poses;
    for (const pugi::xml_node animation : figure.Rig().children("animation")) {
        for (const pugi::xml_node key : animation.children("key")) {
            poses.push_back(figure.MakePose(key.attribute("pose").value()));
        }
    }
    return poses;
}

/// Variants that only photos show stay out of the skeleton's atlas.
bool IsShown(const std::vector<Pose>& poses, pugi::xml_node slot, const std::string& variant) {
    return std::ranges::any_of(poses,
                               [&](const Pose& pose) { return pose.VariantOf(slot) == variant; });
}

class SkeletonWriter {
public:
    SkeletonWriter(const Library& library, pugi::xml_node character, Catalog& catalog)
        : _library(library), _character(character), _catalog(catalog) {}

    void Write() {
        const std::string name = _character.attribute("name").value();
        for (const pugi::xml_node look : _character.children("look")) {
            const Figure figure(_library, _character, look);
            // The file is empty only before the first look; the looks share one rig, so it is not
            // written again.
            if (_file.empty()) WriteRig(figure.Rig());
            WriteLook(figure);
        }
        _catalog.AddFile(fmt::format("skeletons/{}.json", name), _file.dump());
    }

private:
    void WriteRig(pugi::xml_node rig) {
        const Box bounds = Box::Parse(rig.attribute("box").value());
        _file["bounds"] = {bounds.x, bounds.y, bounds.width, bounds.height};
        for (const pugi::xml_node bone : rig.children("bone")) {
            _file["bones"].push_back({{"name", bone.attribute("name").value()},
                                      {"parent", bone.attribute("parent").value()},
                                      {"at", Numbers(bone.attribute("at").value(), {0, 0})},
                                      {"mirror", bone.attribute("mirror").as_bool()}});
        }
        for (const pugi::xml_node slot : rig.children("slot")) {
            _file["slots"].push_back({{"name", slot.attribute("name").value()},
                                      {"bone", slot.attribute("bone").value()},
                                      {"group", slot.attribute("group").value()}});
        }
    }

    void WriteLook(const Figure& figure) {
        // A null value has size 0, so the first look gets index 0 before the list exists.
        const size_t index = _file["looks"].size();
        const std::vector<Pose> poses = KeyPoses(figure);
        json look = json::object();
        for (const pugi::xml_node slot : figure.Rig().children("slot")) {
            for (const std::string& variant : figure.Variants(slot)) {
                // The plain picture is kept even when no key shows it: a key may name a variant
                // that this look lacks, for which DrawSlot would draw the plain one.
                if (!variant.empty() && !IsShown(poses, slot, variant)) continue;
                look[slot.attribute("name").value()][variant] = Attachment(figure, slot, variant);
            }
        }
        _file["looks"].push_back(std::move(look));

        // For the second look a prefix "look{look}_" gives "look1_". With a prefix that leaves out
        // the index, a later look overwrites the animations of an earlier one.
        const std::string prefix =
            Substitute({{"look", std::to_string(index)}}, figure.Rig().attribute("prefix").value());
        for (const pugi::xml_node animation : figure.Rig().children("animation")) {
            const std::string name = prefix + animation.attribute("name").value();
            // Has no effect once the key exists, so the first animation of the first look stays in
            // place.
            _file.emplace("first", name);
            json& entry = _file["animations"][name];
            entry = Animation(figure, animation);
            entry["look"] = index;
        }
    }

    /// The index of the slot's picture; equal pictures of different looks and sides are one sprite.
    size_t Attachment(const Figure& figure, pugi::xml_node slot, const std::string& variant) {
        Drawing drawing(_library);
        const Box box = figure.DrawSlot(drawing, slot, variant);
        // The SVG text itself is the key, and the size is read before the insertion, so a new
        // picture gets the next free index. Its sprite is named after the slot that drew it first
        // and takes that slot's density.
        const auto [entry, added] =
            _attachments.emplace(drawing.ToSvg(box, box.width, box.height), _attachments.size());
        if (added) {
            const std::string sprite =
                fmt::format("Cast/{}/{}{}", _character.attribute("name").value(),
                            slot.attribute("name").value(), entry->second);
            const float density =
                slot.attribute("density").as_float(figure.Rig().attribute("density").as_float(1));
            _catalog.AddSprite({sprite, entry->first, {.scale = density}});
            // Goes together with the insertion above: the index must equal the position in this
            // list.
            _file["attachments"].push_back(
                {{"sprite", sprite}, {"box", {box.x, box.y, box.width, box.height}}});
        }
        return entry->second;
    }

    static json Animation(const Figure& figure, pugi::xml_node animation) {
        json result{{"duration", Rounded(animation.attribute("duration").as_float())},
                    {"keys", json::array()},
                    {"waves", json::array()}};
        for (const pugi::xml_node key : animation.children("key")) {
            const Pose pose = figure.MakePose(key.attribute("pose").value());
            json entry{{"time", Rounded(key.attribute("at").as_float())},
                       {"bones", json::object()},
                       {"variants", json::object()}};
            // Bones that no pose touched and that are not upright are missing from the key rather
            // than written at rest.
            for (const auto& [bone, values] : pose.bones) {
                for (const float value : values) entry["bones"][bone].push_back(Rounded(value));
            }
            for (const pugi::xml_node slot : figure.Rig().children("slot")) {
                // Asked slot by slot, so a slot that follows another gets its own entry; plain
                // slots are left out.
                const std::string variant = pose.VariantOf(slot);
                if (!variant.empty()) entry["variants"][slot.attribute("name").value()] = variant;
            }
            result["keys"].push_back(std::move(entry));
        }
        for (const pugi::xml_node wave : animation.children("wave")) {
            json amplitude;
            // Five numbers as for a bone, but missing ones are 0 for the scales too: "3" gives 3 0
            // 0 0 0.
            for (const float value : Numbers(wave.attribute("by").value(), {0, 0, 0, 0, 0})) {
                amplitude.push_back(Rounded(value));
            }
            result["waves"].push_back({{"bone", wave.attribute("bone").value()},
                                       {"by", amplitude},
                                       {"cycles", wave.attribute("cycles").as_int(1)},
                                       {"phase", Rounded(wave.attribute("phase").as_float())}});
        }
        return result;
    }

    const Library& _library;
    pugi::xml_node _character;
    Catalog& _catalog;
    json _file;
    std::map<std::string, size_t> _attachments;
};

}

void ExpandSkeleton(const Library& library, pugi::xml_node character, Catalog& catalog) {
    SkeletonWriter(library, character, catalog).Write();
}

}
