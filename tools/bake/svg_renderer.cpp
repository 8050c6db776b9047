/*
 * Renders an SVG string through librsvg and Cairo into an image's own pixel memory. MeasureSvg
 * parses the text with pugixml first, because the size decides how big a buffer to make. Failures
 * leave as exceptions, and the owning pointers release the C objects on each way out.
 */
#include "bake/svg_renderer.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>

#include "bake/files.h"

namespace quorral::bake {
namespace {

constexpr int MaxSide = 4096;

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

[[noreturn]] void Fail(GError* error) {
    // The message is copied into the exception before the owner frees the error.
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error ? error->message : "cannot be rendered");
}

int ToPixels(double units, float scale) {
    // A tiny drawing still gets one pixel, and the limit applies after scaling: 3000 units at a
    // scale of 2 are refused.
    const double pixels = std::max(1.0, std::round(units * scale));
    if (pixels > MaxSide) throw std::runtime_error("is too big; lower its data-scale");
    return static_cast<int>(pixels);
}

}

SvgSize MeasureSvg(const std::string& svg) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(svg.c_str()); !parsed) {
        throw std::runtime_error(parsed.description());
    }
    const auto root = document.document_element();
    const SvgSize size{root.attribute("width").as_double(), root.attribute("height").as_double()};
    // A missing attribute reads as zero and is refused here too.
    if (size.width <= 0 || size.height <= 0) throw std::runtime_error("needs a width and a height");
    return size;
}

Image RenderSvg(const std::string& svg, float scale) {
    const SvgSize size = MeasureSvg(svg);
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(AsBytes(svg).data(), svg.size(), &error));
    if (!handle) Fail(error);

    Image image = BlankImage(ToPixels(size.width, scale), ToPixels(size.height, scale));
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        image.pixels.data(), CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // The factors come from the rounded size, so the drawing fills the image to its edges: 10.3
    // units at a scale of 2 make 21 pixels, a factor of 21 / 10.3.
    cairo_scale(context.get(), image.width / size.width, image.height / size.height);
    const RsvgRectangle viewport{0, 0, size.width, size.height};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) Fail(error);
    // Finishing completes any pending drawing, which must happen before the bytes are swapped.
    cairo_surface_finish(surface.get());

    // Cairo's pixels are BGRA on a little-endian machine.
    for (size_t at = 0; at < image.pixels.size(); at += 4) {
        std::swap(image.pixels[at], image.pixels[at + 2]);
    }
    return image;
}

}
