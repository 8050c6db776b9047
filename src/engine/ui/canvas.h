// Components that change how a whole subtree is drawn and touched.
#pragma once

#include "engine/scene/behaviour.h"

namespace quorral::inline engine {

/// With its sorting overridden, the subtree is drawn and hit by `sortingOrder` instead of by its
/// place in the tree (everything else has order 0), free of the clips and masks above it.
class Canvas : public Component {
public:
    void Describe(Fields& fields) override;
    void JoinCanvas(CanvasParts& parts) override;

    bool OverridesSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    /// Overrides inside an isolating canvas, such as a window, only sort among themselves.
    bool Isolates() const { return isolate; }
    void SetIsolate(bool value) { isolate = value; }

private:
    bool overrideSorting = false;
    int sortingOrder = 1;
    bool isolate = false;
};

/// Multiplies the subtree's alpha and can block its input. Disabled, it has no effect.
class CanvasGroup : public Fadeable {
public:
    void Describe(Fields& fields) override;
    void JoinCanvas(CanvasParts& parts) override;

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
    /// When false, the controls inside still catch touches but do not act.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// When false, touches pass through the subtree.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Clips the children's drawing and touches to the node's rectangle.
class RectClip : public Component {
public:
    void JoinCanvas(CanvasParts& parts) override;
};

/// Clips the children's drawing to the shape of the graphic on its node.
class Mask : public Component {
public:
    void Describe(Fields& fields) override;
    void JoinCanvas(CanvasParts& parts) override;
    bool ShowsGraphic() const { return showGraphic; }

private:
    bool showGraphic = false;
};

/// Sets how the canvas is scaled to the window for as long as it is active.
class CanvasScaler : public Component {
public:
    void Describe(Fields& fields) override;
    /// 0 matches the window's width, 1 its height.
    void SetMatch(float widthOrHeight);

private:
    void OnActivated() override;
    void OnDeactivated() override;

    std::optional<float> match;
};

/// Scales its node so that twice `orthographicSize` of the node's units fill the canvas's height.
class Camera : public Component {
public:
    void Describe(Fields& fields) override;

    float Aspect() const;
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size);

private:
    void BeforeLayout() override;

    float orthographicSize = 960;
};

}
