#include "platform/audio_codecs/mpeg.h"

#include <mpg123.h>

#include <memory>
#include <mutex>

namespace orvane::platform::audio_codecs {

namespace {

// kbit/s by [version row][layer row][bitrate index]; ISO 11172-3 and ISO 13818-3.
constexpr int bitrates[3][3][16] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}},
    {{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}},
};

constexpr std::uint32_t sample_rates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};

struct handle_deleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};

} // namespace

bool is_mpeg_sync(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
}

std::optional<mpeg_frame_header> read_mpeg_frame_header(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 4 || !is_mpeg_sync(bytes))
        return std::nullopt;
    const int rate_code = (bytes[2] >> 2) & 3;
    if (rate_code == 3)
        return std::nullopt;
    mpeg_frame_header header{};
    header.layer_row = 3 - ((bytes[1] >> 1) & 3);
    if (!(bytes[1] & 0x10)) {
        header.version_row = 2;
        header.layer_row = 0;
    } else {
        header.version_row = (bytes[1] & 0x08) ? 0 : 1;
    }
    // Layer code 0 is reserved; it reads as row 3, past the table.
    if (header.layer_row > 2)
        return std::nullopt;
    header.bitrate_kbps = bitrates[header.version_row][header.layer_row][bytes[2] >> 4];
    header.rate = sample_rates[header.version_row][rate_code];
    header.channels = (bytes[3] & 0xC0) == 0xC0 ? 1 : 2;
    return header;
}

mpeg_pcm decode_mpeg(std::span<const std::uint8_t> source)
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { mpg123_init(); });

    mpeg_pcm result;
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, handle_deleter> handle(mpg123_new(nullptr, &error));
    if (!handle) {
        result.error = mpg123_plain_strerror(error);
        return result;
    }
    auto* h = handle.get();
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(h);
    const long* rates = nullptr;
    std::size_t rate_count = 0;
    mpg123_rates(&rates, &rate_count);
    for (std::size_t i = 0; i < rate_count; ++i)
        mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(h) != MPG123_OK || mpg123_feed(h, source.data(), source.size()) != MPG123_OK) {
        result.error = mpg123_strerror(h);
        return result;
    }

    unsigned char chunk[16384];
    bool have_format = false;
    for (;;) {
        std::size_t done = 0;
        const int status = mpg123_read(h, chunk, sizeof chunk, &done);
        result.samples.insert(result.samples.end(), chunk, chunk + done);
        if (status == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, encoding = 0;
            mpg123_getformat(h, &rate, &channels, &encoding);
            if (have_format && (std::uint32_t(rate) != result.rate || channels != result.channels))
                break;
            have_format = true;
            result.rate = std::uint32_t(rate);
            result.channels = std::uint16_t(channels);
            continue;
        }
        if (status == MPG123_OK)
            continue;
        if (status == MPG123_NEED_MORE || status == MPG123_DONE)
            break;
        if (!have_format) {
            result.error = mpg123_strerror(h);
            return result;
        }
        break; // a damaged tail ends the sound
    }
    result.ok = have_format;
    if (!have_format)
        result.error = "no MPEG audio frame found";
    return result;
}

} // namespace orvane::platform::audio_codecs
