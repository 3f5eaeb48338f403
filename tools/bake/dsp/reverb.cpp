#include "dsp/reverb.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>

#include "dsp/filter.h"

namespace torvane::bake {
namespace {

using Spectrum = std::vector<std::complex<float>>;

/// The fast Fourier transform for one size, a power of two. Convolution does not care about the order of the
/// frequencies, so `forward` leaves them scrambled and `inverse` expects them so.
class Fourier {
public:
    explicit Fourier(std::size_t size) : size_(size) {
        for (std::size_t i = 0; i < size / 2; ++i) {
            turns_.emplace_back(
                std::polar(1.0, -fullTurn * static_cast<double>(i) / static_cast<double>(size)));
        }
    }

    void forward(Spectrum& values) const {
        for (std::size_t half = size_ / 2; half > 0; half /= 2) {
            forPairs(values, half, [](auto& a, auto& b, auto turn) {
                const auto difference = a - b;
                a += b;
                b = difference * turn;
            });
        }
    }

    void inverse(Spectrum& values) const {
        for (std::size_t half = 1; half < size_; half *= 2) {
            forPairs(values, half, [](auto& a, auto& b, auto turn) {
                const auto turned = b * std::conj(turn);
                b = a - turned;
                a += turned;
            });
        }
        for (auto& value : values) value /= static_cast<float>(size_);
    }

private:
    template <class Butterfly>
    void forPairs(Spectrum& values, std::size_t half, Butterfly combine) const {
        const std::size_t stride = size_ / half / 2;
        for (std::size_t start = 0; start < size_; start += 2 * half) {
            for (std::size_t i = 0; i < half; ++i) {
                combine(values[start + i], values[start + half + i], turns_[i * stride]);
            }
        }
    }

    std::size_t size_;
    Spectrum turns_;
};

/// How the space answers a click: noise that builds up quickly, then dies away and darkens.
/// The left ear is the real part and the right ear the imaginary one, so one convolution serves both.
Spectrum impulseResponse(double seconds, Random& random) {
    constexpr double buildUp = 0.025;
    constexpr double brightest = 6500;
    constexpr double darkening = 0.12;
    constexpr double rumble = 130;

    Spectrum response(samplesIn(seconds) + 1);
    for (const std::complex<float> ear : {std::complex<float>(1, 0), std::complex<float>(0, 1)}) {
        Filter air(Band::Low, brightest);
        Filter floor(Band::High, rumble);
        for (std::size_t i = 0; i < response.size(); ++i) {
            const double age = secondsAt(i) / seconds;
            air.tune(brightest * std::pow(darkening, age));
            const double level = std::min(secondsAt(i) / buildUp, 1.0) * gainOf(-60 * age);
            response[i] += ear * static_cast<float>(level * floor.pass(air.pass(random.noise())));
        }
    }
    return response;
}

/// Scales a response so that each ear passes the middle frequencies at their own level.
void balance(Spectrum& response) {
    constexpr float shareOfSpectrum = 0.25F;
    float energy = 0;
    for (const auto value : response) energy += std::norm(value) / 2;
    for (auto& value : response) value *= std::sqrt(shareOfSpectrum / energy);
}

}  // namespace

Audio reverberation(const Audio& audio, double seconds, Random& random) {
    Spectrum response = impulseResponse(seconds, random);
    balance(response);
    const std::size_t ring = response.size();
    const std::size_t size = std::bit_ceil(2 * ring);
    const Fourier fourier(size);
    response.resize(size);
    fourier.forward(response);

    Audio wet;
    wet.resize(audio.size() + ring);
    for (std::size_t start = 0; start < audio.size(); start += size - ring) {
        Spectrum block(size);
        for (std::size_t i = 0; i < size - ring && start + i < audio.size(); ++i) {
            block[i] = (audio.channels[0][start + i] + audio.channels[1][start + i]) / 2;
        }
        fourier.forward(block);
        std::ranges::transform(block, response, block.begin(), std::multiplies());
        fourier.inverse(block);
        for (std::size_t i = 0; i < size && start + i < wet.size(); ++i) {
            wet.channels[0][start + i] += block[i].real();
            wet.channels[1][start + i] += block[i].imag();
        }
    }
    return wet;
}

}  // namespace torvane::bake
