/*
 * Converts between sound files and the baker's two-channel audio. Reading goes through libsndfile,
 * splits the interleaved samples and brings them to the common sample rate. Writing uses one
 * encoder object for one stream: its constructor already puts the headers into the output, then
 * the samples go in block by block, and an end mark and a last flush complete the bytes.
 */
#include "output/sound_file.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <sndfile.hh>

#include "dsp/edit.h"

namespace torvane::bake {
namespace {

constexpr float quality = 0.5F;
constexpr std::size_t blockSize = 4096;

/// libsndfile could do this too, but it gives every stream a random serial number.
class OggEncoder {
public:
    explicit OggEncoder(int channels) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, channels, sampleRate, quality) != 0) {
            throw std::runtime_error("the Vorbis encoder cannot start");
        }
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        // The serial number is fixed, because equal audio must give equal bytes.
        ogg_stream_init(&stream_, 1);
        writeHeaders();
    }
    // A copy would share the memory held by the library structures, and both destructors would
    // free it.
    OggEncoder(const OggEncoder&) = delete;
    OggEncoder& operator=(const OggEncoder&) = delete;
    // Cleared in the reverse order of their making, as the block refers to the state and the state
    // to the info.
    ~OggEncoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    std::string encode(const Audio& audio) {
        for (std::size_t start = 0; start < audio.size(); start += blockSize) {
            // The last block may be shorter: 10000 samples go in as 4096, 4096 and 1808.
            const auto count = static_cast<int>(std::min(blockSize, audio.size() - start));
            float** buffer = vorbis_analysis_buffer(&state_, count);
            for (int side = 0; side < info_.channels; ++side) {
                std::copy_n(&audio.channels.at(static_cast<std::size_t>(side))[start], count, buffer[side]);
            }
            submit(count);
        }
        submit(0);
        flush();
        return bytes_;
    }

private:
    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        std::array<ogg_packet, 3> headers{};
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        for (auto& header : headers) ogg_stream_packetin(&stream_, &header);
        vorbis_comment_clear(&comment);
        // Vorbis wants the audio to begin on a fresh page, so the header pages are forced out
        // here.
        flush();
    }

    /// A count of 0 ends the stream.
    void submit(int count) {
        vorbis_analysis_wrote(&state_, count);
        // One submit may yield no block or several, since the encoder holds samples back until it
        // has enough to choose a block size.
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block_, &packet);
            ogg_stream_packetin(&stream_, &packet);
        }
    }

    void flush() {
        for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
            bytes_.append(page.header, page.header + page.header_len);
            bytes_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_{};
    vorbis_dsp_state state_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::string bytes_;
};

}  // namespace

Audio readSound(const std::filesystem::path& file) {
    SndfileHandle sound(file.string());
    if (sound.error()) throw std::runtime_error(file.string() + ": " + sound.strError());
    const auto channels = static_cast<std::size_t>(sound.channels());
    Samples interleaved(static_cast<std::size_t>(sound.frames()) * channels);
    sound.readf(interleaved.data(), sound.frames());

    Audio audio;
    for (std::size_t i = 0; i < interleaved.size(); i += channels) {
        audio.channels[0].push_back(interleaved[i]);
        // With one channel this is the same sample as on the left, so mono fills both sides. With
        // two it is i + 1, the right one.
        audio.channels[1].push_back(interleaved[i + channels - 1]);
    }
    // A file at twice the baker's rate is passed on with a speed of 2.
    return atSpeed(audio, static_cast<double>(sound.samplerate()) / sampleRate);
}

std::string encodeOgg(const Audio& audio) {
    return OggEncoder(audio.isMono() ? 1 : 2).encode(audio);
}

}  // namespace torvane::bake
