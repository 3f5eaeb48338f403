/*
 * Sets a text with Pango at one fixed size, then turns the glyphs into a single outline scaled to
 * the size asked for. set() makes the Fonts on first use, has layOut() break the text into lines,
 * and runs each line through trace(), which draws on outlines cached per font and glyph. Before
 * layout the text gets invisible joiners that change where it may break, so line starts are mapped
 * back to offsets without them. Lengths stay in Pango's units or at the layout size until set()
 * applies its scale.
 */
#include "render/pango_typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <map>
#include <span>

#include "render/cairo_handles.h"

namespace torvane {
namespace {

template <class T>
using Object = Handle<T, g_object_unref>;
using FontDescription = Handle<PangoFontDescription, pango_font_description_free>;

/// All text is laid out at this size and then scaled, so that each glyph needs one outline.
constexpr double layoutEm = 256;
// Begins with a comma because describe() appends it to the font's own family, and Pango tries a
// comma-separated list in order.
constexpr const char* fallbackFamilies = ",Roboto Condensed,Noto Sans CJK SC";

/// A length of the drawing in Pango's units, for text of the given size.
int toPangoUnits(double length, const Font& font) {
    constexpr double limit = 1e9;
    // A length of 1 in a font of size 16 is 1 / 16 * 256 = 16 at the layout size, or 16384 units.
    // The clamp comes before the cast, as a double beyond int's range has no defined result.
    return static_cast<int>(std::clamp(length / font.size * layoutEm * PANGO_SCALE, -limit, limit));
}

FontDescription describe(const Font& font) {
    FontDescription description(pango_font_description_new());
    pango_font_description_set_family(description.get(), (font.family + fallbackFamilies).c_str());
    pango_font_description_set_weight(description.get(), font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description.get(),
                                     font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(description.get(), layoutEm * PANGO_SCALE);
    return description;
}

Path toPath(const cairo_path_t& source) {
    Path path;
    // Each element is a header followed by its points, and the header's length counts both, so
    // point(1) is the first point.
    for (int i = 0; i < source.num_data; i += source.data[i].header.length) {
        const auto point = [&](int n) {
            return Point{source.data[i + n].point.x, source.data[i + n].point.y};
        };
        // A move is two entries long, so data[i + 2] below is the next header; after the last
        // element there is none to read.
        const bool last = i + source.data[i].header.length == source.num_data;
        switch (source.data[i].header.type) {
            case CAIRO_PATH_MOVE_TO:
                // Cairo follows each close with a move, whether or not anything is drawn from there.
                if (!last && source.data[i + 2].header.type != CAIRO_PATH_MOVE_TO) path.moveTo(point(1));
                break;
            case CAIRO_PATH_LINE_TO: path.lineTo(point(1)); break;
            case CAIRO_PATH_CURVE_TO: path.cubicTo(point(1), point(2), point(3)); break;
            case CAIRO_PATH_CLOSE_PATH: path.close(); break;
        }
    }
    return path;
}

Path traceGlyph(PangoFont* font, PangoGlyph index) {
    // Unbounded, as Cairo drops a glyph that lies outside the surface.
    const CairoSurface nowhere(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const CairoContext context(cairo_create(nowhere.get()));
    cairo_set_scaled_font(context.get(), pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
    const cairo_glyph_t glyph{index, 0, 0};
    cairo_glyph_path(context.get(), &glyph, 1);
    return toPath(*Handle<cairo_path_t, cairo_path_destroy>(cairo_copy_path(context.get())));
}

std::span<const PangoGlyphInfo> glyphsOf(const PangoGlyphItem& run) {
    return {run.glyphs->glyphs, static_cast<std::size_t>(run.glyphs->num_glyphs)};
}

double advanceOf(const PangoLayoutLine& line) {
    double advance = 0;
    for (const GSList* run = line.runs; run; run = run->next) {
        advance += pango_units_to_double(
            pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(run->data)->glyphs));
    }
    return advance;
}

double shareBeforeAnchor(TextAlign align) {
    return align == TextAlign::Start ? 0 : align == TextAlign::Middle ? 0.5 : 1;
}

/// Whether nothing may break between this character and its neighbour in the same word: a Korean syllable,
/// since Korean breaks at spaces only, or the middle dot that joins the halves of a name written in Chinese.
bool holdsItsWord(gunichar character) {
    return character == 0xB7 || g_unichar_get_script(character) == G_UNICODE_SCRIPT_HANGUL;
}

/// Puts word joiners where the general rules would break inside such a word.
std::string joinWords(const char* text) {
    constexpr std::string_view joiner = "\u2060";
    std::string joined;
    bool holding = false;
    bool inWord = false;
    for (const char* at = text; *at; at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        const bool space = g_unichar_isspace(character);
        const bool holds = holdsItsWord(character);
        // Either neighbour is enough, so "A·B" gets a joiner on both sides of the dot, while plain
        // "AB" gets none. None goes next to a space, which leaves that break open.
        if (inWord && !space && (holding || holds)) joined += joiner;
        joined.append(at, static_cast<std::size_t>(g_utf8_next_char(at) - at));
        inWord = !space;
        holding = holds;
    }
    return joined;
}

/// Where `offset` of the joined text stands in the text before the joiners went in.
std::size_t withoutJoiners(std::string_view joined, std::size_t offset) {
    std::size_t joiners = 0;
    // In the joined "A·B" the B stands at byte 9 behind two joiners of three bytes each, so it
    // maps back to 3. find() ends the loop by returning npos, which is beyond any offset.
    for (std::size_t at = joined.find("\u2060"); at < offset; at = joined.find("\u2060", at + 1)) ++joiners;
    return offset - joiners * 3;
}

/// Narrows a wrapped layout as far as it keeps its number of lines, which evens them out.
void balance(PangoLayout* layout, std::string_view text) {
    const int lines = pango_layout_get_line_count(layout);
    const auto paragraphs = std::count(text.begin(), text.end(), '\n') + 1;
    if (lines <= paragraphs) return;
    constexpr int closeEnough = static_cast<int>(layoutEm * PANGO_SCALE / 64);
    int wide = pango_layout_get_width(layout);
    int narrow = 0;
    // Halves the range while keeping `wide` a width that needs no more than the original lines and
    // `narrow` one that needs more, or 0. It stops within 4096 units, 1/64 of an em.
    while (wide - narrow > closeEnough) {
        const int middle = narrow + (wide - narrow) / 2;
        pango_layout_set_width(layout, middle);
        (pango_layout_get_line_count(layout) > lines ? narrow : wide) = middle;
    }
    pango_layout_set_width(layout, wide);
}

}  // namespace

class PangoTypesetter::Fonts {
public:
    Fonts() : map_(pango_cairo_font_map_new()), context_(pango_font_map_create_context(map_.get())) {
        const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        // Hinting or rounding would fit glyphs and advances to the layout size's pixels, and the
        // error would be scaled along with them.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_.get(), options.get());
        pango_context_set_round_glyph_positions(context_.get(), false);
        // The player's locale must not change how a text is set.
        pango_context_set_language(context_.get(), pango_language_from_string("en"));
    }

    Object<PangoLayout> layOut(const TextRequest& request) const {
        Object<PangoLayout> layout(pango_layout_new(context_.get()));
        pango_layout_set_font_description(layout.get(), describe(request.font).get());
        if (request.font.letterSpacing != 0) {
            // The list takes over the attribute, and the layout holds its own reference to the
            // list, so the handle gives up only this function's share.
            const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
            const int spacing = toPangoUnits(request.font.letterSpacing, request.font);
            pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(spacing));
            pango_layout_set_attributes(layout.get(), attributes.get());
        }
        const std::string text(request.text);
        // joinWords() steps by lead bytes and needs valid UTF-8 that ends in a zero, so bad bytes
        // are replaced first.
        const std::string joined = joinWords(Handle<char, g_free>(g_utf8_make_valid(text.c_str(), -1)).get());
        pango_layout_set_text(layout.get(), joined.c_str(), static_cast<int>(joined.size()));
        if (request.wrapWidth) {
            // Pango takes a negative width as no limit, so a width of zero or less becomes the
            // narrowest one instead.
            pango_layout_set_width(layout.get(), std::max(1, toPangoUnits(*request.wrapWidth, request.font)));
            balance(layout.get(), request.text);
        }
        return layout;
    }

    /// Adds a line's glyphs to `outline`. `matrix` takes the start of its baseline to where it belongs.
    void trace(const PangoLayoutLine& line, const Matrix& matrix, Path& outline) {
        double pen = 0;
        for (const GSList* link = line.runs; link; link = link->next) {
            const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
            for (const PangoGlyphInfo& glyph : glyphsOf(run)) {
                const Matrix place = Matrix::translation(pen + pango_units_to_double(glyph.geometry.x_offset),
                                                         pango_units_to_double(glyph.geometry.y_offset));
                // Neither kind has an outline to trace, the second being a character that no font
                // could supply, but both still move the pen.
                const bool drawn =
                    glyph.glyph != PANGO_GLYPH_EMPTY && !(glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG);
                if (drawn) outline.append(outlineOf(run.item->analysis.font, glyph.glyph), matrix * place);
                pen += pango_units_to_double(glyph.geometry.width);
            }
        }
    }

    /// At the layout size.
    double capHeight(const Font& font) {
        // Measured once per family and weight from the outline of an H. Italic is not in the key,
        // so upright and italic text share a height.
        const auto [entry, isNew] = capHeights_.try_emplace({font.family, font.bold});
        if (isNew) {
            Path capital;
            const auto layout = layOut({.text = "H", .font = {.family = font.family, .bold = font.bold}});
            trace(*pango_layout_get_line_readonly(layout.get(), 0), {}, capital);
            entry->second = capital.bounds().height();
        }
        return entry->second;
    }

private:
    struct Face {
        Object<PangoFont> font;  ///< Held so that its address stays its own.
        std::map<PangoGlyph, Path> outlines;
    };

    // Traces a glyph the first time it is asked for. Nothing is erased and map nodes stay put, so
    // the reference lasts as long as the Fonts.
    const Path& outlineOf(PangoFont* font, PangoGlyph glyph) {
        Face& face = faces_[font];
        if (!face.font) face.font.reset(static_cast<PangoFont*>(g_object_ref(font)));
        const auto [entry, isNew] = face.outlines.try_emplace(glyph);
        if (isNew) entry->second = traceGlyph(font, glyph);
        return entry->second;
    }

    // Must stay ahead of context_, which the constructor creates from it.
    Object<PangoFontMap> map_;
    Object<PangoContext> context_;
    std::map<PangoFont*, Face> faces_;
    std::map<std::pair<std::string, bool>, double> capHeights_;
};

// Defined here, where Fonts is complete, as the unique_ptr needs for deleting it.
PangoTypesetter::PangoTypesetter() = default;
PangoTypesetter::~PangoTypesetter() = default;

TextBlock PangoTypesetter::set(const TextRequest& request) {
    // Written so that NaN is turned away too; toPangoUnits() divides by the size.
    if (!(request.font.size > 0)) return {};
    if (!fonts_) fonts_ = std::make_unique<Fonts>();

    const double scale = request.font.size / layoutEm;
    const auto layout = fonts_->layOut(request);
    TextBlock block{.capHeight = fonts_->capHeight(request.font) * scale,
                    .missingGlyphs = pango_layout_get_unknown_glyphs_count(layout.get())};
    for (const GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
        const auto& line = *static_cast<const PangoLayoutLine*>(link->data);
        const double width = advanceOf(line) * scale;
        const double baseline = block.lineCount * request.lineHeight * request.font.size;
        fonts_->trace(line, {scale, 0, 0, scale, -width * shareBeforeAnchor(request.align), baseline},
                      block.outline);
        block.width = std::max(block.width, width);
        block.lineStarts.push_back(
            withoutJoiners(pango_layout_get_text(layout.get()), static_cast<std::size_t>(line.start_index)));
        ++block.lineCount;
    }
    return block;
}

}  // namespace torvane
