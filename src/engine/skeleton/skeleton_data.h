// A baked cut-out figure: its bones, the pictures on them and its animations.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace quorral::inline engine {

/// A bone's place relative to its rest.
struct BonePose {
    float rotation = 0;
    Vec2 offset;
    Vec2 scale{1, 1};

    BonePose operator+(const BonePose& o) const {
        return {rotation + o.rotation, offset + o.offset, scale + o.scale};
    }
    BonePose operator-(const BonePose& o) const { return *this + o * -1; }
    BonePose operator*(float f) const { return {rotation * f, offset * f, scale * f}; }
};

struct SkeletonData {
    static constexpr int None = -1;

    struct Bone {
        /// Always comes before its children.
        int parent = None;
        Transform rest;
    };
    struct Slot {
        std::string name;
        /// Slots that make up one garment share a group.
        std::string group;
        int bone = 0;
    };
    struct Attachment {
        std::string sprite;
        /// In the bone's space.
        Rect rect;
    };
    /// Bones ease from one key to the next; attachments switch when their key is reached.
    struct Key {
        float time = 0;
        std::vector<BonePose> bones;
        /// For each slot.
        std::vector<int> attachments;
    };
    /// A sine that is added to a bone: breathing, swaying hair.
    struct Wave {
        int bone = 0;
        BonePose amplitude;
        float cycles = 1;
        float phase = 0;
    };
    struct Animation {
        std::string name;
        int look = 0;
        float duration = 0;
        std::vector<Key> keys;
        std::vector<Wave> waves;
    };

    /// Throws when the text is not a sound skeleton.
    static SkeletonData Parse(std::string_view json);
    /// The baked skeleton of that name, read once. Throws when there is none.
    static std::shared_ptr<const SkeletonData> Load(const std::string& name);

    /// Throws when there is none.
    const Animation& GetAnimation(std::string_view name) const;

    Rect bounds;
    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    std::vector<Attachment> attachments;
    std::map<std::string, Animation, std::less<>> animations;
    /// What plays unless another is chosen.
    std::string firstAnimation;
};

}
