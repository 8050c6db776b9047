// Turns an SVG document into pixels.
#pragma once

#include "bake/image.h"

namespace quorral::bake {

struct SvgSize {
    double width = 0;
    double height = 0;
};

// The root element's width and height. Throws if the document is malformed or has none.
SvgSize MeasureSvg(const std::string& svg);

Image RenderSvg(const std::string& svg, float scale);

}
