#include "ui/widgets/simple_animations.h"

#include "engine/base/random.h"

namespace quorral::ui {

void LoopScaleAnimation::Describe(Fields& fields) {
    fields.Add("startScale", startScale).Add("endScale", endScale);
    fields.Add("scaleDuration", scaleDuration).Add("scaleEase", scaleEase);
    fields.Add("loopsCount", loopsCount).Add("playOnAwake", playOnAwake);
    fields.Operation("StartAnimation", [this] { StartAnimation(); });
    fields.Operation("StopAnimation", [this] { StopAnimation(); });
}

void LoopScaleAnimation::OnCreated() {
    if (playOnAwake) StartAnimation();
}

void LoopScaleAnimation::StartAnimation() {
    GetNode().SetScale(startScale);
    _sequence = Scale(this, endScale, scaleDuration)
                    .SetEase(scaleEase)
                    .SetLoops(loopsCount, LoopType::Yoyo);
}

void Comics::Slide::Describe(Fields& fields) {
    fields.Add("duration", duration).Add("changeDuration", changeDuration);
    fields.Add("position", position).Add("zoom", zoom);
}

void Comics::Describe(Fields& fields) {
    fields.Add("slides", slides).Add("content", content);
}

void Comics::OnCreated() {
    const Sequence story = NewSequence();
    for (const Slide& slide : slides) {
        story.Append(Move(content, slide.position, slide.changeDuration))
            .Join(Scale(content, slide.zoom, slide.changeDuration))
            .Wait(slide.duration);
    }
}

void JumpingAnimation::Describe(Fields& fields) {
    fields.Add("fastJumpDuration", fastJumpDuration).Add("fastJumpPosition", fastJumpPosition);
    fields.Add("slowJumpDuration", slowJumpDuration).Add("slowJumpPosition", slowJumpPosition);
}

void JumpingAnimation::OnCreated() {
    NewSequence()
        .Append(MoveY(this, fastJumpPosition, fastJumpDuration))
        .Append(MoveY(this, slowJumpPosition, slowJumpDuration));
}

void UIMoveAnimation::Describe(Fields& fields) {
    fields.Add("moveDuration", moveDuration).Add("moveValue", moveValue);
}

void UIScaleAnimation::Describe(Fields& fields) {
    fields.Add("scaleDuration", scaleDuration).Add("scaleValue", scaleValue);
}

void RotationAnimation::FixedUpdate() {
    GetNode().SetRotation(std::fmod(GetNode().Rotation() + speed, 360.f));
}

void LoadingScreenRandomizer::OnCreated() {
    const int count = static_cast<int>(screens.size());
    const int shown = Random().Range(0, count);
    for (int i = 0; i < count; ++i) screens[i]->SetActive(i == shown);
}

void MapGirlAvatar::Describe(Fields& fields) {
    fields.Add("avatar", avatar).Add("progress", progress);
    fields.Operation<Material>("SetMaterial", [this](Material value) { SetMaterial(value); });
    fields.Operation<float>("SetProgress", [this](float value) { SetProgress(value); });
}

}
