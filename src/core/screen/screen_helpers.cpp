/*
 * Fits the camera and the canvas to the screen's aspect, rebuilds a layout once, and ties toggles
 * and buttons to their effects. Apart from the layout, the work starts in `OnCreated`: the aspect
 * is read there and not followed afterwards, while toggles and buttons subscribe to later events.
 */
#include "core/screen/screen_helpers.h"

#include "engine/host/host.h"

namespace quorral::inline core {

void OrthographicSizeController::Describe(Fields& fields) {
    fields.Add("keyAspectRatio", keyAspectRatio).Optional("mCamera", mCamera);
    fields.Add("narrowSize", narrowSize).Add("wideSize", wideSize);
}

// Needs a camera, which is optional: `OnCreated` checks for it, and other callers must too. An
// aspect equal to the key counts as narrow.
float OrthographicSizeController::CameraSize() const {
    return mCamera->Aspect() <= keyAspectRatio ? narrowSize : wideSize;
}

void OrthographicSizeController::OnCreated() {
    if (mCamera) mCamera->SetOrthographicSize(CameraSize());
}

void CanvasScaleController::Describe(Fields& fields) {
    fields.Add("canvasScaler", canvasScaler).Optional("mCamera", mCamera);
    fields.Add("keyAspectRatio", keyAspectRatio);
    fields.Add("matchNarrowScreen", matchNarrowScreen).Add("matchWideScreen", matchWideScreen);
}

void CanvasScaleController::OnCreated() {
    if (!mCamera) return;
    const bool narrow = mCamera->Aspect() <= keyAspectRatio;
    canvasScaler->SetMatch(narrow ? matchNarrowScreen : matchWideScreen);
}

void ForceUpdateLayoutGroup::Update() {
    // `exchange` answers the old flag, so only the first frame sees false and rebuilds.
    if (!std::exchange(_rebuild, true)) GetNode().RebuildLayout();
}

void ToggleSwitch::Describe(Fields& fields) {
    fields.Add("toggle", toggle).Add("transitionDuration", transitionDuration).Add("axis", axis);
    fields.Optional("fillRect", fillRect).Optional("handleRect", handleRect);
}

void ToggleSwitch::OnCreated() {
    UpdateVisual(toggle->IsOn());
    toggle->ValueChangedEvent.Subscribe(this, &ToggleSwitch::UpdateVisual);
}

void ToggleSwitch::UpdateVisual(bool on) {
    if (fillRect) fillRect->SetAnchors({0, 0}, {1, 1});
    if (!handleRect) return;

    Vec2 min{0, 0};
    Vec2 max{1, 1};
    // Both anchors meet at one end: a horizontal toggle that is on gets {1, 0} and {1, 1}, the
    // right edge.
    Along(min, axis) = Along(max, axis) = on ? 1 : 0;
    // Stops a slide still under way, so that two do not pull the handle at once.
    _move.Kill();
    _move = MoveAnchors(handleRect, min, max, transitionDuration);
}

void UrlButton::OnCreated() {
    GetNode().Require<Button>().ClickedEvent.Subscribe(this, &UrlButton::OpenUrl);
}

void UrlButton::OpenUrl() {
    GetHost().device.OpenUrl(url);
}

}
