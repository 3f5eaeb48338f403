/*
 * Moves pictures between PNG files and images through Cairo, and turns a failed read or write into
 * an exception that names the file.
 */
#include "render/png.h"

#include <stdexcept>

#include "render/cairo_handles.h"

namespace torvane {
namespace {

void require(cairo_status_t status, const std::string& verb, const std::filesystem::path& file) {
    if (status == CAIRO_STATUS_SUCCESS) return;
    throw std::runtime_error("cannot " + verb + " the picture " + file.string());
}

}  // namespace

void writePng(const std::filesystem::path& file, const Image& image) {
    require(cairo_surface_write_to_png(wrapForCairo(image).get(), file.c_str()), "write", file);
}

Image readPng(const std::filesystem::path& file) {
    const CairoSurface png(cairo_image_surface_create_from_png(file.c_str()));
    // Cairo returns an error surface rather than null, so this has to come before the size is
    // read.
    require(cairo_surface_status(png.get()), "read", file);

    Image image =
        blankImage(cairo_image_surface_get_width(png.get()), cairo_image_surface_get_height(png.get()));
    // Painting converts whatever pixel format the PNG was loaded in.
    const CairoContext context(cairo_create(wrapForCairo(Surface::of(image)).get()));
    cairo_set_source_surface(context.get(), png.get(), 0, 0);
    cairo_paint(context.get());
    return image;
}

}  // namespace torvane
