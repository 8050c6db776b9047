// Small components that adapt a screen to the device or give a control its behaviour.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace quorral::inline core {

/// Picks the camera's size for a narrow or a wide screen, once.
class OrthographicSizeController : public Component {
public:
    void Describe(Fields& fields) override;
    float CameraSize() const;

private:
    void OnCreated() override;

    /// Up to this width over height, a screen is narrow.
    float keyAspectRatio = 9.f / 16;
    float narrowSize = 960;
    float wideSize = 960;
    Ref<Camera> mCamera;
};

/// Picks how the canvas matches a narrow or a wide screen, once.
class CanvasScaleController : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    Ref<CanvasScaler> canvasScaler;
    float keyAspectRatio = 9.f / 16;
    float matchNarrowScreen = 0;
    float matchWideScreen = 1;
    Ref<Camera> mCamera;
};

/// Rebuilds its node's layout in its first frame.
class ForceUpdateLayoutGroup : public Component {
private:
    void Update() override;

    bool _rebuild = false;
};

/// Shows a toggle as a handle that slides from one end of its parent to the other.
class ToggleSwitch : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void UpdateVisual(bool on);

private:
    void OnCreated() override;

    Ref<Toggle> toggle;
    float transitionDuration = 0.5f;
    Ref<Node> fillRect;
    Ref<Node> handleRect;
    Axis axis = Axis::Horizontal;

    Tween _move;
};

/// A click of the button on its node opens a web address outside the game.
class UrlButton : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("url", url); }
    void OpenUrl();

private:
    void OnCreated() override;

    std::string url;
};

}
