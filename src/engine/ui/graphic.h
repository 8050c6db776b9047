// The base of the components that draw in their node's rectangle and can be touched there.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/behaviour.h"

namespace quorral::inline engine {

class Graphic : public Fadeable {
public:
    void Describe(Fields& fields) override;
    void JoinCanvas(CanvasParts& parts) override;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }
    Material GetMaterial() const { return material; }
    void SetMaterial(Material value) { material = value; }
    bool IsTouchable() const { return touchable; }
    void SetTouchable(bool value) { touchable = value; }
    /// The part of the node's own space that takes touches.
    Rect TouchRect(const Rect& rect) const;

    /// `rect` is the node's, in its own space; `paint` holds its place in the world and this
    /// graphic's colour and material.
    virtual void Draw(DrawList& list, const Rect& rect, const Paint& paint) = 0;
    /// Whether it can draw beyond its rectangle, and so must be drawn when that is out of view.
    virtual bool DrawsBeyondRect() const { return false; }
    virtual bool DrawsOutsideMask() const { return false; }

protected:
    Color color;
    Material material = Material::Normal;
    bool touchable = false;
    /// Widens the touched area on every side.
    float touchPadding = 0;
};

/// Takes touches and draws nothing.
class TouchArea : public Graphic {
public:
    TouchArea() { touchable = true; }
    void Draw(DrawList&, const Rect&, const Paint&) override {}
};

}
