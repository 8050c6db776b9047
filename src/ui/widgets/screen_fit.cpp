#include "ui/widgets/screen_fit.h"

#include "engine/scene/screen.h"

namespace quorral::ui {

void AspectBasePosition::AspectPosition::Describe(Fields& fields) {
    fields.Add("aspectRatio", aspectRatio).Add("offset", offset);
}

void AspectBasePosition::OnCreated() {
    std::ranges::stable_sort(aspectPositions, {}, &AspectPosition::aspectRatio);
    Vec2 offset;
    for (const AspectPosition& entry : aspectPositions) {
        if (entry.aspectRatio < GetScreen().Aspect()) offset = entry.offset;
    }
    GetNode().SetWorldPosition(GetNode().WorldPosition() + offset);
}

void AspectMatcher::Describe(Fields& fields) {
    fields.Add("minRatio", minRatio).Add("maxRatio", maxRatio).Optional("ratioCamera", ratioCamera);
    fields.Add("minAnchor", minAnchor).Add("maxAnchor", maxAnchor);
    fields.Operation("ApplyMatch", [this] { ApplyMatch(); });
}

float AspectMatcher::Aspect() const {
    return ratioCamera ? ratioCamera->Aspect() : GetScreen().Aspect();
}

void AspectMatcher::BeforeLayout() {
    if (std::exchange(_appliedAspect, Aspect()) != Aspect()) ApplyMatch();
}

Vec2 AspectMatcher::Match(Vec2 atMinRatio, Vec2 atMaxRatio) const {
    if (minRatio == maxRatio) return Aspect() > maxRatio ? atMaxRatio : atMinRatio;
    return Lerp(atMinRatio, atMaxRatio, Clamp01((Aspect() - minRatio) / (maxRatio - minRatio)));
}

void MultiResScale::Describe(Fields& fields) {
    AspectMatcher::Describe(fields);
    fields.Add("minAnchorStart", minAnchorStart).Add("maxAnchorStart", maxAnchorStart);
    fields.Add("useSizeDelta", useSizeDelta).Add("useAnchoredPosition", useAnchoredPosition);
}

void MultiResScale::ApplyMatch() {
    if (useSizeDelta) {
        GetNode().SetSizeDelta(Match(minAnchorStart, minAnchor));
    } else if (useAnchoredPosition) {
        GetNode().SetPosition(Match(minAnchorStart, maxAnchorStart));
    } else {
        GetNode().SetOffsets(Match(minAnchorStart, minAnchor), Match(maxAnchorStart, maxAnchor));
    }
}

void ResizableFaderImage::Describe(Fields& fields) {
    fields.Optional("targetImage", targetImage).Add("targetCanvas", targetCanvas);
    fields.Add("parent", parent);
}

void ResizableFaderImage::Update() {
    GetNode().SetSize(targetCanvas->Size());
    GetNode().SetPosition({GetNode().Position().x, -parent->Position().y});
    if (targetImage) targetImage->SetEnabled(true);
}

}
