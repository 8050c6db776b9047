// Places a node's children in a row, a column or a grid, and can take the size that they need.
#pragma once

#include "engine/scene/component.h"

namespace quorral::inline engine {

/// Children keep their own sizes. Those that are inactive, stretch both ways (backgrounds) or have
/// an IgnoreLayout are left alone.
class LayoutGroup : public Component {
public:
    void Describe(Fields& fields) override;

private:
    using Line = std::vector<Node*>;

    void AfterLayout() override;
    std::vector<Line> SplitIntoLines() const;
    Vec2 Measure(const Line& line) const;
    void Place(const Line& line, const Rect& band) const;

    /// Rows fill from the left and columns from the top.
    Axis axis = Axis::Vertical;
    /// Makes a grid: how many children go along the axis before the next line begins.
    int wrapAfter = 0;
    Vec2 spacing;
    Insets padding;
    /// Where the children go when there is room to spare.
    Vec2 align{0.5f, 0.5f};
    /// Gives every child an equal share of the axis instead of packing them.
    bool spread = false;
    bool fitWidth = false;
    bool fitHeight = false;
    Vec2 minSize;
};

class IgnoreLayout : public Component {};

}
