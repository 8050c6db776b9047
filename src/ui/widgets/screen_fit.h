// Components that adapt one layout to screens of different shapes, and the image around a hole.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace quorral::ui {

/// Moves its node by the offset of the last entry below the screen's aspect ratio.
class AspectBasePosition : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("aspectPositions", aspectPositions); }

private:
    struct AspectPosition {
        float aspectRatio = 0;
        Vec2 offset;

        void Describe(Fields& fields);
    };

    void OnCreated() override;

    std::vector<AspectPosition> aspectPositions;
};

/// Applies a value that lies between two others as the aspect ratio lies between two ratios. It
/// does so when created, and again when the window is given another shape.
class AspectMatcher : public Component {
public:
    void Describe(Fields& fields) override;
    virtual void ApplyMatch() = 0;

protected:
    Vec2 Match(Vec2 atMinRatio, Vec2 atMaxRatio) const;

    Vec2 minAnchor{1, 1};
    Vec2 maxAnchor{1, 1};

private:
    void OnCreated() override { BeforeLayout(); }
    void BeforeLayout() override;
    float Aspect() const;

    float minRatio = 0;
    float maxRatio = 1;
    Ref<Camera> ratioCamera;
    float _appliedAspect = 0;
};

class GroupScaler : public AspectMatcher {
public:
    Vec2 GetMatch() const { return Match(minAnchor, maxAnchor); }
    void ApplyMatch() override { GetNode().SetScale(GetMatch()); }
};

/// Adapts the size, else the position, else the corners' offsets.
class MultiResScale : public AspectMatcher {
public:
    void Describe(Fields& fields) override;
    void ApplyMatch() override;

private:
    Vec2 minAnchorStart;
    Vec2 maxAnchorStart;
    bool useSizeDelta = false;
    bool useAnchoredPosition = false;
};

/// Keeps a full-screen fader in place while its parent moves up or down.
class ResizableFaderImage : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<Image> targetImage;
    Ref<Node> targetCanvas;
    Ref<Node> parent;
};

/// Draws only outside the mask that it sits under.
class InvertedMaskImage : public Image {
public:
    bool DrawsOutsideMask() const override { return true; }
};

}
