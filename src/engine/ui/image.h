// A sprite drawn in its node's rectangle: stretched, nine-sliced, tiled or partly filled.
#pragma once

#include "engine/ui/graphic.h"

namespace quorral::inline engine {

enum class ImageFit {
    /// Nine-sliced when the sprite has a border.
    Stretch,
    /// Keeps the sprite's shape, inside the rectangle.
    Contain,
    /// Keeps the sprite's shape and crops it to the rectangle.
    Cover,
    Tile,
};

enum class FillMethod { None, Horizontal, Vertical, Radial };
/// The side that a fill starts from.
enum class FillOrigin { Left, Bottom, Right, Top };

/// Without a sprite it draws nothing. A node without a size takes the sprite's.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Rect& rect, const Paint& paint) override;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }
    void SetNativeSize();

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    void SetFill(FillMethod method, FillOrigin origin);

protected:
    void OnBuilt() override;

private:
    Rect FilledPart(const Rect& rect) const;
    void DrawSliced(DrawList& list, const Rect& rect, const Paint& paint) const;
    void DrawTiled(DrawList& list, const Rect& rect, const Paint& paint) const;
    void DrawRadial(DrawList& list, const Rect& rect, const Paint& paint) const;

    Sprite sprite;
    ImageFit fit = ImageFit::Stretch;
    float borderScale = 1;
    FillMethod fill = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    bool clockwise = true;
};

}
