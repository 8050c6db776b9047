/*
 * Writes each piece as an SVG document that holds the whole picture, clipped to the piece's
 * outline. Outlines use the picture's own coordinates, and the view box picks the part to show.
 * Neighbours compute their common edge separately, so both must arrive at the same curve.
 */
#include "bake/jigsaw.h"

#include <fmt/format.h>

#include <complex>

namespace quorral::bake {
namespace {

using Point = std::complex<float>;

/// An edge from 0 to 1 with a knob, as the points of cubic curves after the first.
constexpr Point Knob[] = {
    {0.2f, 0},     {0.3f, 0}, {0.38f, 0}, {0.5f, 0}, {0.3f, 0.21f}, {0.5f, 0.21f},
    {0.7f, 0.21f}, {0.5f, 0}, {0.62f, 0}, {0.7f, 0}, {0.8f, 0},     {1, 0},
};

std::string Text(Point point) {
    return fmt::format(" {:.1f},{:.1f}", point.real(), point.imag());
}

/// `bulge` is 1 or -1 for a knob to either side, and 0 for a straight edge.
std::string Edge(Point from, Point to, float bulge) {
    // Two neighbours walk their edge in opposite directions, so Knob has to stay symmetric about
    // 0.5.
    std::string path = " C";
    for (const Point point : Knob) {
        // The complex product scales and turns the unit edge: from 100,0 to 100,100, the point
        // 0.5,0.21 lands at 79,50.
        path += Text(from + (to - from) * Point(point.real(), point.imag() * bulge));
    }
    return path;
}

std::string Outline(int column, int row, int count, float size) {
    const Point corners[] = {Point(column, row) * size, Point(column + 1, row) * size,
                             Point(column + 1, row + 1) * size, Point(column, row + 1) * size};
    // In the order of the sides: top, right, bottom, left.
    const bool onBorder[] = {row == 0, column == count - 1, row == count - 1, column == 0};
    std::string path = "M" + Text(corners[0]);
    for (int side = 0; side < 4; ++side) {
        // Like a chessboard, so that each knob meets its neighbour's socket.
        const float bulge = (column + row + side) % 2 == 0 ? 1 : -1;
        // The first piece has 0 + 0 + 1 on its right, a knob outwards; the next has 1 + 0 + 3 on
        // its left, a socket.
        path += Edge(corners[side], corners[(side + 1) % 4], onBorder[side] ? 0 : bulge);
    }
    return path + " Z";
}

}

void AddJigsaw(const SpriteSource& picture, float side, int count, Catalog& catalog) {
    const float size = side / count;
    for (int cell = 0; cell < count * count; ++cell) {
        const int column = cell % count;
        const int row = cell / count;
        SpriteSource piece = picture;
        piece.name += fmt::format("/cell_{}", cell + 1);
        // With a side of 300 and a count of 3, cell_5 gets the view box 75 75 150 150. Knobs take
        // 0.21 of a piece from the margin of 0.25, which leaves room for the stroke.
        piece.svg = fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" )svg"
            R"svg(viewBox="{1} {2} {0} {0}"><clipPath id="jigsaw"><path d="{3}"/></clipPath>)svg"
            R"svg(<g clip-path="url(#jigsaw)">{4}</g>)svg"
            R"svg(<path d="{3}" fill="none" stroke="#2b1b5a" stroke-opacity=".3" )svg"
            R"svg(stroke-width="3"/></svg>)svg",
            size * 1.5f, (column - 0.25f) * size, (row - 0.25f) * size,
            Outline(column, row, count, size), picture.svg);
        catalog.AddSprite(std::move(piece));
    }
}

}
