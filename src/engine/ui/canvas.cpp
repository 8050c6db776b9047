/*
 * Components enter themselves, through JoinCanvas, in the CanvasParts that the canvas walk gathers
 * for their node, and the walk acts on what it finds there. The scaler and the camera work outside
 * that path: the scaler hands its match to the screen while it is active, and the camera turns its
 * size into its node's scale before layout.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"

namespace quorral::inline engine {

void Graphic::Describe(Fields& fields) {
    fields.Add("color", color).Add("material", material);
    fields.Add("touchable", touchable).Add("touchPadding", touchPadding);
}

void Graphic::JoinCanvas(CanvasParts& parts) {
    // The first graphic to join is kept, whereas a later canvas, group or mask replaces an earlier
    // one.
    if (!parts.graphic) parts.graphic = this;
}

Rect Graphic::TouchRect(const Rect& rect) const {
    return {rect.min - Vec2::Uniform(touchPadding), rect.max + Vec2::Uniform(touchPadding)};
}

void Canvas::Describe(Fields& fields) {
    fields.Add("overrideSorting", overrideSorting).Add("sortingOrder", sortingOrder);
    fields.Add("isolate", isolate);
}

void Canvas::JoinCanvas(CanvasParts& parts) {
    parts.canvas = this;
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Add("alpha", alpha).Add("interactable", interactable);
    fields.Add("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::JoinCanvas(CanvasParts& parts) {
    parts.group = this;
}

void RectClip::JoinCanvas(CanvasParts& parts) {
    parts.clips = true;
}

void Mask::Describe(Fields& fields) {
    fields.Add("showGraphic", showGraphic);
}

void Mask::JoinCanvas(CanvasParts& parts) {
    parts.mask = this;
}

void CanvasScaler::Describe(Fields& fields) {
    fields.Add("match", match);
}

void CanvasScaler::SetMatch(float widthOrHeight) {
    match = widthOrHeight;
    // An inactive scaler only stores the value; its next activation hands it to the screen.
    if (IsActiveAndEnabled()) OnActivated();
}

void CanvasScaler::OnActivated() {
    GetScreen().SetMatch(match);
}

void CanvasScaler::OnDeactivated() {
    GetScreen().SetMatch(std::nullopt);
}

void Camera::Describe(Fields& fields) {
    fields.Add("orthographicSize", orthographicSize);
}

float Camera::Aspect() const {
    return GetScreen().Aspect();
}

void Camera::SetOrthographicSize(float size) {
    orthographicSize = size;
    GetNode().InvalidateLayout();
}

void Camera::BeforeLayout() {
    // On a canvas 1920 high, a size of 960 gives scale 1 and a size of 480 gives scale 2.
    GetNode().SetScale(GetScreen().CanvasSize().y / (2 * orthographicSize));
}

}
