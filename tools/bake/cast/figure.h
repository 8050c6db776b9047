// A character in one of her looks: the rig's slots filled with the layers of what she wears.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "bake/cast/drawing.h"

namespace quorral::bake::cast {

/// Rotation in degrees, x, y, x scale and y scale, relative to the bone's rest.
using BoneValues = std::array<float, 5>;
constexpr BoneValues RestValues{0, 0, 0, 1, 1};

struct Pose {
    std::map<std::string, BoneValues> bones;
    /// The variant that each slot shows; a slot that is not listed shows its plain layers.
    std::map<std::string, std::string> variants;

    BoneValues Of(const std::string& bone) const;
    std::string VariantOf(pugi::xml_node slot) const;
};

class Figure {
public:
    /// `extraParts` are worn on top of the look and replace what it holds in the hand.
    Figure(const Library& library, pugi::xml_node character, pugi::xml_node look,
           std::string_view extraParts = "");

    pugi::xml_node Rig() const { return _rig; }

    /// The look's stance with the named poses laid over it.
    Pose MakePose(std::string_view poseNames) const;

    /// The variants that the slot has layers for; the plain one is the empty name.
    std::vector<std::string> Variants(pugi::xml_node slot) const;

    /// Draws a slot in its bone's space and returns the box that holds it.
    Box DrawSlot(Drawing& drawing, pugi::xml_node slot, const std::string& variant) const;

    /// Draws the slots of the given groups, feet at the origin. The body is the unnamed group.
    void Draw(Drawing& drawing, const Pose& pose, const std::vector<std::string>& groups) const;

private:
    struct Layer {
        pugi::xml_node element;
        Palette palette;
    };

    void Wear(std::string_view parts);
    void WearPart(const std::string& name, const Palette& palette);
    void ApplyPose(Pose& pose, const std::string& name) const;
    const std::vector<Layer>& LayersOf(pugi::xml_node slot) const;
    pugi::xml_node Bone(const char* name) const;
    std::string TransformOf(pugi::xml_node bone, const Pose& pose) const;

    const Library& _library;
    pugi::xml_node _rig;
    Palette _palette;
    std::string _stance;
    std::map<std::string, std::vector<Layer>> _layers;
};

/// The character's look of that index; throws when she has none.
pugi::xml_node LookOf(pugi::xml_node character, int index);

}
