/*
 * Connects a SkeletonPlayer to a node: the template's fields choose the figure and its first
 * animation, Update moves the player on with game time, and Draw places each slot's sprite by its
 * bone. Restart makes the player and _sprites together, so that attachment indices fit both.
 * Operations that need a player get it from Player(), which creates it if the skeleton is there
 * but has not started.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/scene/template.h"
#include "engine/time/game_time.h"

namespace quorral::inline engine {

void ParseField(SkeletonAsset& value, std::string_view text) {
    value.data = text.empty() ? nullptr : SkeletonData::Load(std::string(text));
}

void SkeletonGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("skeleton", skeleton)
        .Add("startingAnimation", startingAnimation)
        .Add("startingLoop", startingLoop)
        .Add("freeze", freeze)
        .Add("flip", flip)
        .Add("hiddenSlots", hiddenSlots)
        .Signal("onCompleted", CompletedEvent);
}

void SkeletonGraphic::OnBuilt() {
    // An existing player is kept, so an animation that was set before this call plays on.
    if (skeleton.data && !_player) Restart(startingAnimation);
}

void SkeletonGraphic::SetSkeleton(const std::string& name) {
    skeleton.data = SkeletonData::Load(name);
    const bool hasStart = skeleton.data->animations.contains(startingAnimation);
    Restart(hasStart ? startingAnimation : skeleton.data->firstAnimation);
}

void SkeletonGraphic::Restart(std::string_view animation) {
    const SkeletonData& data = *skeleton.data;
    _player.emplace(skeleton.data);
    _sprites.clear();
    for (const auto& attachment : data.attachments) {
        _sprites.push_back(Sprite::Get(attachment.sprite));
    }
    _player->Play(animation.empty() ? data.firstAnimation : animation, startingLoop);
}

SkeletonPlayer& SkeletonGraphic::Player() {
    OnBuilt();
    if (!_player) throw std::logic_error("the graphic has no skeleton");
    return *_player;
}

void SkeletonGraphic::SetAnimation(std::string_view name, bool loop) {
    Player().Play(name, loop);
    // A frozen figure would stay at the start of the cross-fade, in the old pose.
    if (freeze) SetTime(0);
}

void SkeletonGraphic::AddAnimation(std::string_view name, bool loop) {
    Player().Enqueue(name, loop);
}

std::string_view SkeletonGraphic::CurrentAnimation() const {
    if (!_player || !_player->Current()) return {};
    return _player->Current()->name;
}

void SkeletonGraphic::SetTime(float seconds) {
    Player().SetTime(seconds);
}

void SkeletonGraphic::SetSlotHidden(const std::string& name, bool hidden) {
    // Removing the name first keeps repeated hiding from piling up entries. Showing one slot does
    // not override its group: while "jacket" is hidden, the slots of that group stay hidden.
    std::erase(hiddenSlots, name);
    if (hidden) hiddenSlots.push_back(name);
}

bool SkeletonGraphic::IsHidden(const SkeletonData::Slot& slot) const {
    return std::any_of(hiddenSlots.begin(), hiddenSlots.end(), [&](const std::string& name) {
        // A slot without a group has an empty one, so an empty name in the list must not match it.
        return name == slot.name || (!name.empty() && name == slot.group);
    });
}

void SkeletonGraphic::Update() {
    if (!_player || freeze) return;
    if (const auto* completed = _player->Advance(Time().delta)) {
        // The player has already started the next queued animation, so a handler that asks for
        // CurrentAnimation gets that one.
        CompletedEvent.Raise(completed->name);
    }
}

void SkeletonGraphic::Draw(DrawList& list, const Rect& rect, const Paint& paint) {
    if (!_player || !_player->Current()) return;
    const SkeletonData& data = _player->Data();
    // The smaller ratio fits the whole bounds: 100 by 200 in a rectangle of 200 by 300 gives
    // min(2, 1.5) = 1.5, so 150 by 300.
    const float scale =
        std::min(rect.Size().x / data.bounds.Size().x, rect.Size().y / data.bounds.Size().y);
    const Vec2 feet{0.5f, 0};
    // Applies from right to left: the bounds' feet move to the origin, the figure is scaled and
    // perhaps mirrored there, and the feet then go to the rectangle's bottom centre. Mirroring at
    // the origin keeps it standing in place.
    const Transform fitted = paint.transform *
                             Transform::From(rect.At(feet), 0, {flip ? -scale : scale, scale}) *
                             Transform::From(-data.bounds.At(feet));

    _player->ComputeBones(_bones);
    const std::vector<int>& attachments = _player->Attachments();
    Paint slotPaint = paint;
    for (std::size_t i = 0; i < data.slots.size(); ++i) {
        const int attachment = attachments[i];
        if (attachment == SkeletonData::None || IsHidden(data.slots[i])) continue;
        slotPaint.transform = fitted * _bones[data.slots[i].bone];
        list.Quad(_sprites[attachment], data.attachments[attachment].rect, {{0, 0}, {1, 1}},
                  slotPaint);
    }
}

void RegisterSkeletonComponents() {
    RegisterComponents<SkeletonGraphic>();
}

}
