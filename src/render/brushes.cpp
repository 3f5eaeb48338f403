/*
 * Lays plain colours, gradients and layers over spans, weighting each by the span's cover. A
 * gradient is first turned into a table of premultiplied pixels, the Ramp, so that a pixel costs
 * only a place in the gradient and a lookup. paintGradient() chooses per gradient whether four
 * neighbours may share a shade, and per span whether one flat colour will do. shadeRun() does the
 * remaining spans in chunks.
 */
#include "render/brushes.h"

#include <array>

namespace torvane {
namespace {

/// A gradient's colours at even steps: enough of them that a sky shows no bands.
class Ramp {
public:
    // Needs at least one stop. With stops at 0.25 and 1, steps 0 to 255 hold the first colour, 256
    // to 1022 blend, and 1023 holds the last.
    Ramp(const Gradient& gradient, const ColorTransform& tint, float opacity) {
        const auto colorOf = [&](const Gradient::Stop& stop) {
            Color color = tint.apply(stop.color);
            color.a *= opacity;
            return color;
        };
        int step = 0;
        Color previous = colorOf(gradient.stops.front());
        for (const Gradient::Stop& stop : gradient.stops) {
            // Never goes back, even if offsets do. Two stops on the same step make an empty blend,
            // and so a hard edge.
            const int end = std::max(step, stepAt(stop.offset));
            blend(step, end, previous, colorOf(stop));
            step = end;
            previous = colorOf(stop);
        }
        blend(step, lastStep + 1, previous, previous);
    }

    static int stepAt(float offset) {
        // Rounds to the nearest step: 0.5 gives 512. The clamp comes before the cast, because a
        // float beyond the range of int has no defined conversion; with this order of arguments a
        // NaN ends up as step 0.
        return static_cast<int>(std::min(std::max(0.f, offset * lastStep + 0.5f), 1.f * lastStep));
    }
    Pixel operator[](int step) const { return colors_[step]; }

private:
    static constexpr int lastStep = 1023;

    // Fills [begin, end). `to` itself is not reached here: it is where the next blend starts.
    void blend(int begin, int end, Color from, Color to) {
        const float perStep = 1.f / std::max(1, end - begin);
        for (int step = begin; step < end; ++step) {
            const auto mix = [share = (step - begin) * perStep](float a, float b) {
                return a + (b - a) * share;
            };
            const float alpha = mix(from.a, to.a) * fullCover;
            // Colours are mixed unmultiplied and only then scaled by alpha; channel(1) is
            // therefore the alpha byte itself.
            const auto channel = [&](float value) -> Pixel { return static_cast<int>(value * alpha + 0.5f); };
            colors_[step] = channel(1) << 24 | channel(mix(from.r, to.r)) << 16 |
                            channel(mix(from.g, to.g)) << 8 | channel(mix(from.b, to.b));
        }
    }

    std::array<Pixel, lastStep + 1> colors_;
};

/// Whether the colour changes by less than half a level from one pixel of a row to the next.
bool isGentle(const Gradient& gradient, double offsetPerPixel) {
    const auto steep = [&](const Gradient::Stop& from, const Gradient::Stop& to) {
        const Color &a = from.color, &b = to.color;
        const double change =
            std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        // Multiplied out rather than divided, so that two stops at one offset need no division by
        // zero: any change between them counts as steep once the offset moves at all.
        return change * fullCover * offsetPerPixel > (to.offset - from.offset) / 2;
    };
    return std::ranges::adjacent_find(gradient.stops, steep) == gradient.stops.end();
}

/// `offsetAt(i)` is the place in the gradient of the run's pixel i. Each `grain` pixels share a shade.
template <int grain>
void shadeRun(Pixel* run, int length, Cover cover, const Ramp& ramp, auto offsetAt) {
    constexpr int chunk = 256;
    std::array<int, chunk / grain> steps;
    std::array<Pixel, chunk> shades;
    for (int done = 0; done < length; done += chunk) {
        const int count = std::min(chunk, length - done);
        // Rounded up: 10 pixels with a grain of 4 take 3 samples and fill 12 shades, of which 10
        // are used. The arrays have room because `chunk` is a multiple of each grain in use.
        const int samples = (count + grain - 1) / grain;
        // Two loops, so that the first one vectorises.
        for (int i = 0; i < samples; ++i)
            steps[i] = Ramp::stepAt(offsetAt(done + i * grain + (grain - 1) / 2.f));
        for (int i = 0; i < samples; ++i) std::fill_n(&shades[i * grain], grain, ramp[steps[i]]);
        blendRow(run + done, count, shades.data(), cover);
    }
}

}  // namespace

void paintColor(const Canvas& canvas, std::span<const Span> spans, Pixel color) {
    for (const Span& span : spans) {
        Pixel* run = canvas.at(span.x, span.y);
        // A single pixel is blended in place, without a call for a whole run.
        if (span.length == 1) {
            *run = over(faded(color, span.cover), *run);
        } else {
            blendColor(run, span.length, faded(color, span.cover));
        }
    }
}

void paintGradient(const Canvas& canvas, std::span<const Span> spans, const Gradient& gradient,
                   const Matrix& fromPixels, const ColorTransform& tint, float opacity) {
    if (spans.empty() || gradient.stops.empty()) return;
    // An opacity above 1 would push a channel past its eight bits and into its neighbour.
    const Ramp ramp(gradient, tint, std::min(opacity, 1.f));
    // One pixel to the right moves (dx, dy) in the gradient's space, so each span needs only its
    // first pixel mapped.
    const float dx = fromPixels.a;
    const float dy = fromPixels.b;
    const bool radial = gradient.kind == Gradient::Kind::Radial;
    // A linear offset depends on x alone. A radial one is a distance from the origin, which cannot
    // change by more than the length of the step.
    const bool gentle = isGentle(gradient, std::hypot(dx, radial ? dy : 0));
    for (const Span& span : spans) {
        Pixel* run = canvas.at(span.x, span.y);
        const auto shade = [&](auto offsetAt) {
            gentle ? shadeRun<4>(run, span.length, span.cover, ramp, offsetAt)
                   : shadeRun<1>(run, span.length, span.cover, ramp, offsetAt);
        };
        // Samples at the pixel's centre.
        const Point start = fromPixels.map(Point{span.x + 0.5, span.y + 0.5});
        const float x = start.x;
        const float y = start.y;
        if (radial) {
            shade([=](float i) {
                return std::sqrt((x + i * dx) * (x + i * dx) + (y + i * dy) * (y + i * dy));
            });
        } else if (Ramp::stepAt(x) != Ramp::stepAt(x + (span.length - 1) * dx)) {
            shade([=](float i) { return x + i * dx; });
        } else {
            // A linear offset only rises or only falls along a run, so when both ends share a
            // step, all between them do too.
            blendColor(run, span.length, faded(ramp[Ramp::stepAt(x)], span.cover));
        }
    }
}

// Both canvases are addressed in the same plane, so the spans must lie within the layer's box as
// well.
void paintLayer(const Canvas& canvas, std::span<const Span> spans, const Canvas& layer, Cover opacity) {
    for (const Span& span : spans) {
        blendRow(canvas.at(span.x, span.y), span.length, layer.at(span.x, span.y),
                 faded(opacity, span.cover));
    }
}

}  // namespace torvane
