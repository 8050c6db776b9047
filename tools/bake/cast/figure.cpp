/*
 * Builds a dressed figure and draws it in a pose. Construction turns lists of worn parts into
 * layers stored by slot name, each with its own palette, and fixes the stance. MakePose then
 * merges the stance with named poses into bone values and slot variants, and Draw walks the rig's
 * slots, placing the matching layers by the chain of bones above them. Nodes and the library are
 * borrowed, so the library must outlive the figure.
 */
#include "bake/cast/figure.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace quorral::bake::cast {
namespace {

/// The art that a slot shows: both arms, for one, are drawn once.
const char* ArtOf(pugi::xml_node slot) {
    return slot.attribute("art").as_string(slot.attribute("name").value());
}

}

BoneValues Pose::Of(const std::string& bone) const {
    const auto found = bones.find(bone);
    return found == bones.end() ? RestValues : found->second;
}

// A slot with `follows` takes its variant from the entry of the slot it names, not from one under
// its own name.
std::string Pose::VariantOf(pugi::xml_node slot) const {
    const auto found =
        variants.find(slot.attribute("follows").as_string(slot.attribute("name").value()));
    return found == variants.end() ? "" : found->second;
}

Figure::Figure(const Library& library, pugi::xml_node character, pugi::xml_node look,
               std::string_view extraParts)
    : _library(library),
      _rig(library.Get("rig", character.attribute("rig").as_string("woman"))),
      _palette(library.PaletteOf(character)),
      _stance(look.attribute("stance").as_string(character.attribute("stance").value())) {
    Wear(_rig.attribute("wear").value());
    Wear(character.attribute("wear").value());
    Wear(look.attribute("wear").value());
    // Only the layers under "prop" are dropped, and only when there are extra parts; otherwise the
    // look keeps its own.
    if (!extraParts.empty()) _layers.erase("prop");
    Wear(extraParts);
}

void Figure::Wear(std::string_view parts) {
    for (const std::string& entry : Split(parts)) {
        const std::vector<std::string> words = Split(entry, ':');
        // "coat:rose" sets "a" to the entry rose and "b" to trim, both looked up in the figure's
        // palette.
        Palette palette = _palette;
        palette["a"] = Lookup(_palette, words.size() > 1 ? words[1] : "main");
        palette["b"] = Lookup(_palette, words.size() > 2 ? words[2] : "trim");
        WearPart(words.at(0), palette);
    }
}

void Figure::WearPart(const std::string& name, const Palette& palette) {
    const pugi::xml_node part = _library.Get("part", name);
    // Bases go first, so a layer with `replace` can clear what they, or parts worn earlier, put in
    // its slot.
    for (const std::string& base : Split(part.attribute("with").value())) WearPart(base, palette);
    for (const pugi::xml_node layer : part.children("layer")) {
        std::vector<Layer>& layers = _layers[layer.attribute("slot").value()];
        if (layer.attribute("replace").as_bool()) layers.clear();
        layers.push_back({layer, palette});
    }
}

Pose Figure::MakePose(std::string_view poseNames) const {
    Pose pose;
    for (const std::string& name : Split(fmt::format("{} {}", _stance, poseNames))) {
        ApplyPose(pose, name);
    }
    // An upright bone cancels the rotations above it. Past a mirrored bone the sign turns, because
    // the mirror lies outside that bone's own rotation: with a mirrored parent at 10 and a
    // grandparent at 5, a bone at 0 gets 0 - 10 + 5 = -5. This needs the merged pose and runs in
    // rig order, so an upright bone above counts with its corrected value only if it comes first.
    for (const pugi::xml_node bone : _rig.children("bone")) {
        if (!bone.attribute("upright").as_bool()) continue;
        BoneValues values = pose.Of(bone.attribute("name").value());
        float direction = 1;
        for (pugi::xml_node above = bone; (above = Bone(above.attribute("parent").value()));) {
            values[0] -= direction * pose.Of(above.attribute("name").value())[0];
            if (above.attribute("mirror").as_bool()) direction = -direction;
        }
        pose.bones[bone.attribute("name").value()] = values;
    }
    return pose;
}

void Figure::ApplyPose(Pose& pose, const std::string& name) const {
    const pugi::xml_node source = _library.Get("pose", name);
    for (const std::string& base : Split(source.attribute("with").value())) ApplyPose(pose, base);
    for (const std::string& entry : Split(source.attribute("show").value())) {
        const std::vector<std::string> words = Split(entry, ':');
        // An entry without a variant stores the empty name, which sets the slot back to plain
        // after an earlier pose changed it.
        pose.variants[words.at(0)] = words.size() > 1 ? words[1] : "";
    }
    for (const pugi::xml_attribute attribute : source.attributes()) {
        const std::string_view key = attribute.name();
        if (key == "name" || key == "with" || key == "show") continue;
        if (!Bone(attribute.name())) {
            throw std::runtime_error(fmt::format("pose \"{}\": unknown bone \"{}\"", name, key));
        }
        // Missing numbers come from the rest values, not from an earlier pose: "12" becomes 12 0 0
        // 1 1 and replaces the bone's whole entry.
        const auto values = Numbers(attribute.value(), {RestValues.begin(), RestValues.end()});
        std::copy_n(values.begin(), RestValues.size(), pose.bones[attribute.name()].begin());
    }
}

const std::vector<Figure::Layer>& Figure::LayersOf(pugi::xml_node slot) const {
    static const std::vector<Layer> None;
    const auto found = _layers.find(ArtOf(slot));
    return found == _layers.end() ? None : found->second;
}

std::vector<std::string> Figure::Variants(pugi::xml_node slot) const {
    std::set<std::string> names;
    for (const Layer& layer : LayersOf(slot))
        names.insert(layer.element.attribute("variant").value());
    return {names.begin(), names.end()};
}

Box Figure::DrawSlot(Drawing& drawing, pugi::xml_node slot, const std::string& variant) const {
    const std::vector<std::string> variants = Variants(slot);
    // A slot without layers for the variant shows its plain ones; plain layers are not drawn
    // beneath a variant that exists.
    const std::string shown = std::ranges::count(variants, variant) > 0 ? variant : "";
    Box box;
    for (const Layer& layer : LayersOf(slot)) {
        if (shown != layer.element.attribute("variant").value()) continue;
        drawing.Draw(layer.element, layer.palette);
        box = box.Joined(
            Box::Parse(layer.element.attribute("box").as_string(slot.attribute("box").value())));
    }
    return box;
}

pugi::xml_node Figure::Bone(const char* name) const {
    return _rig.find_child_by_attribute("bone", "name", name);
}

std::string Figure::TransformOf(pugi::xml_node bone, const Pose& pose) const {
    if (!bone) return "";
    const std::vector<float> rest = Numbers(bone.attribute("at").value(), {0, 0});
    const BoneValues values = pose.Of(bone.attribute("name").value());
    // The parent's transform stands on the left because SVG applies the rightmost step first. The
    // mirror stands left of the pose's offset and rotation, so both are mirrored with the art.
    return TransformOf(Bone(bone.attribute("parent").value()), pose) +
           fmt::format("translate({} {}) scale({} 1) translate({} {}) rotate({}) scale({} {}) ",
                       rest[0], rest[1], bone.attribute("mirror").as_bool() ? -1 : 1, values[1],
                       values[2], values[0], values[3], values[4]);
}

void Figure::Draw(Drawing& drawing, const Pose& pose,
                  const std::vector<std::string>& groups) const {
    // Rig order is paint order: later slots cover earlier ones.
    for (const pugi::xml_node slot : _rig.children("slot")) {
        if (std::ranges::count(groups, slot.attribute("group").value()) == 0) continue;
        if (LayersOf(slot).empty()) continue;
        drawing.BeginGroup(TransformOf(Bone(slot.attribute("bone").value()), pose));
        DrawSlot(drawing, slot, pose.VariantOf(slot));
        drawing.EndGroup();
    }
}

pugi::xml_node LookOf(pugi::xml_node character, int index) {
    int position = 0;
    for (const pugi::xml_node look : character.children("look")) {
        if (position++ == index) return look;
    }
    throw std::runtime_error(
        fmt::format("\"{}\" has no look {}", character.attribute("name").value(), index));
}

}
