/*
 * Turns a skeleton's JSON into a SkeletonData, with names resolved to indices and coordinates
 * flipped to y upwards. Read goes in order of dependency: bones first, as slots, keys and waves
 * look them up, then slots and attachments, which the keys of the animations refer to. Load shares
 * one parsed, constant result among all who ask for the same name.
 */
#include "engine/skeleton/skeleton_data.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/json.h"
#include "engine/base/service.h"
#include "engine/host/host.h"

namespace quorral::inline engine {
namespace {

using nlohmann::json;

// The file keeps the drawings' space, where y grows downwards and angles run clockwise.
Rect ReadRect(const json& box) {
    // Flipping y swaps the edges: top + height becomes the lower y. The box [10, 20, 30, 40] gives
    // the corners (10, -60) and (40, -20).
    const float left = box.at(0), top = box.at(1), width = box.at(2), height = box.at(3);
    return {{left, -top - height}, {left + width, -top}};
}

BonePose ReadPose(const json& values) {
    // Mirroring y also reverses the sense of rotation, so the angle changes sign together with y;
    // the scale is unaffected.
    const float rotation = values.at(0), x = values.at(1), y = values.at(2);
    return {-rotation, {x, -y}, {values.at(3), values.at(4)}};
}

class SkeletonReader {
public:
    explicit SkeletonReader(std::string_view text) : _file(ParseJson(text)) {}

    SkeletonData Read() {
        _data.bounds = ReadRect(_file.at("bounds"));
        for (const json& bone : _file.at("bones")) ReadBone(bone);
        for (const json& slot : _file.at("slots")) {
            _data.slots.push_back(
                {slot.at("name"), slot.value("group", ""), BoneIndex(slot.at("bone"))});
        }
        for (const json& attachment : _file.at("attachments")) {
            _data.attachments.push_back({attachment.at("sprite"), ReadRect(attachment.at("box"))});
        }
        for (const auto& [name, animation] : _file.at("animations").items()) {
            _data.animations[name] = ReadAnimation(name, animation);
        }
        _data.firstAnimation = _file.at("first");
        // Moves the result out, so a reader serves for a single Read.
        return std::move(_data);
    }

private:
    int BoneIndex(const std::string& name) const {
        const auto found = _boneIndices.find(name);
        if (found == _boneIndices.end()) {
            throw std::runtime_error(fmt::format("unknown bone '{}'", name));
        }
        return found->second;
    }

    // The parent is looked up before the bone's own name is entered, so it must stand earlier in
    // the file. SkeletonPlayer::ComputeBones relies on that order.
    void ReadBone(const json& bone) {
        const std::string parent = bone.value("parent", "");
        const float x = bone.at("at").at(0), y = bone.at("at").at(1);
        const Vec2 scale{bone.value("mirror", false) ? -1.f : 1.f, 1};
        _data.bones.push_back({parent.empty() ? SkeletonData::None : BoneIndex(parent),
                               Transform::From({x, -y}, 0, scale)});
        _boneIndices[bone.at("name")] = static_cast<int>(_data.bones.size()) - 1;
    }

    SkeletonData::Animation ReadAnimation(const std::string& name, const json& source) const {
        SkeletonData::Animation animation{name, source.at("look"), source.at("duration"), {}, {}};
        const json& look = _file.at("looks").at(source.at("look").get<std::size_t>());
        for (const json& key : source.at("keys")) animation.keys.push_back(ReadKey(key, look));
        for (const json& wave : source.at("waves")) {
            // A wave is added to the pose, so 0 leaves the scale alone here, where a key needs 1.
            animation.waves.push_back({BoneIndex(wave.at("bone")), ReadPose(wave.at("by")),
                                       wave.at("cycles"), wave.at("phase")});
        }
        // The player reads the first key without checking and divides by the duration, so neither
        // may be missing.
        if (animation.keys.empty() || animation.duration <= 0) {
            throw std::runtime_error(fmt::format("animation '{}' is empty", name));
        }
        return animation;
    }

    SkeletonData::Key ReadKey(const json& source, const json& look) const {
        // Bones that the key does not list stay at rest, with no offset and a scale of 1.
        SkeletonData::Key key{source.at("time"), std::vector<BonePose>(_data.bones.size()), {}};
        for (const auto& [bone, values] : source.at("bones").items()) {
            key.bones[BoneIndex(bone)] = ReadPose(values);
        }
        for (const SkeletonData::Slot& slot : _data.slots) {
            // Adds one entry per slot, None included, because drawing uses the same index for
            // slots and attachments.
            key.attachments.push_back(
                AttachmentOf(look, slot.name, source.at("variants").value(slot.name, "")));
        }
        return key;
    }

    /// A look without the variant shows the slot's plain picture: a boxing glove cannot wave.
    int AttachmentOf(const json& look, const std::string& slot, const std::string& variant) const {
        const auto variants = look.find(slot);
        if (variants == look.end()) return SkeletonData::None;
        // Tries the wanted variant, then the plain one under the empty name, then None. If the
        // plain picture is 4 and "wave" is 9, "wave" gives 9 and an unlisted "point" gives 4.
        const int index = variants->value(variant, variants->value("", SkeletonData::None));
        if (index < SkeletonData::None || index >= std::ssize(_data.attachments)) {
            throw std::runtime_error(fmt::format("slot '{}' has no attachment {}", slot, index));
        }
        return index;
    }

    json _file;
    SkeletonData _data;
    std::map<std::string, int> _boneIndices;
};

struct SkeletonCache {
    std::map<std::string, std::shared_ptr<const SkeletonData>> byName;
};

}

SkeletonData SkeletonData::Parse(std::string_view json) {
    return SkeletonReader(json).Read();
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
    // A new name gets a null entry at once. If reading or parsing throws, the entry stays null and
    // a later call tries again.
    auto& cached = Service<SkeletonCache>().byName[name];
    if (!cached) {
        const auto text = GetHost().assets.Read(fmt::format("skeletons/{}.json", name));
        if (!text) throw std::runtime_error(fmt::format("unknown skeleton '{}'", name));
        cached = std::make_shared<const SkeletonData>(Parse(*text));
    }
    return cached;
}

const SkeletonData::Animation& SkeletonData::GetAnimation(std::string_view name) const {
    const auto found = animations.find(name);
    if (found == animations.end()) {
        throw std::runtime_error(fmt::format("unknown animation '{}'", name));
    }
    return found->second;
}

}
