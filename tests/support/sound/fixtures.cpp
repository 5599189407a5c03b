#include "support/sound/fixtures.h"

#include "platform/audio_codecs/wav.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace orvane::test {

std::vector<std::uint8_t> sine_pcm16(std::size_t frames, std::uint16_t channels, std::uint32_t rate,
                                     double frequency, double amplitude)
{
    std::vector<std::uint8_t> bytes(frames * channels * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const double value = amplitude * 32767.0 * std::sin(2.0 * std::numbers::pi * frequency * double(i) / rate);
        const auto sample = std::int16_t(std::lround(value));
        for (std::uint16_t c = 0; c < channels; ++c)
            std::memcpy(&bytes[(i * channels + c) * 2], &sample, 2);
    }
    return bytes;
}

std::vector<std::uint8_t> sine_wav(std::size_t frames, std::uint16_t channels, std::uint32_t rate,
                                   double frequency, double amplitude)
{
    return platform::audio_codecs::make_wav(channels, rate, 16, sine_pcm16(frames, channels, rate, frequency, amplitude));
}

std::vector<std::uint8_t> encode_ogg(std::span<const std::uint8_t> pcm16, std::uint16_t channels,
                                     std::uint32_t rate)
{
    std::vector<std::uint8_t> out;
    auto append_page = [&out](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };

    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, long(rate), 0.5f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1234);

    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0)
        append_page(page);

    const std::size_t frames = pcm16.size() / (2u * channels);
    std::size_t done = 0;
    bool finished = false;
    while (!finished) {
        const std::size_t count = std::min<std::size_t>(1024, frames - done);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, int(count));
            for (std::size_t i = 0; i < count; ++i) {
                for (std::uint16_t c = 0; c < channels; ++c) {
                    std::int16_t sample;
                    std::memcpy(&sample, &pcm16[((done + i) * channels + c) * 2], 2);
                    buffer[c][i] = float(sample) / 32768.0f;
                }
            }
            vorbis_analysis_wrote(&dsp, int(count));
            done += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    append_page(page);
                    if (ogg_page_eos(&page))
                        finished = true;
                }
            }
        }
        if (count == 0)
            finished = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0)
        append_page(page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::vector<std::uint8_t> ogg_with_packet(const char* text)
{
    ogg_stream_state stream;
    ogg_stream_init(&stream, 99);
    ogg_packet packet{};
    packet.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(text));
    packet.bytes = long(std::strlen(text));
    packet.b_o_s = 1;
    packet.e_o_s = 1;
    ogg_stream_packetin(&stream, &packet);
    std::vector<std::uint8_t> out;
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }
    ogg_stream_clear(&stream);
    return out;
}

std::vector<std::uint8_t> silent_mp3(std::size_t frames)
{
    // 144 * 128000 / 44100 bytes per frame, no padding.
    constexpr std::size_t frame_bytes = 417;
    std::vector<std::uint8_t> out(frames * frame_bytes, 0);
    for (std::size_t i = 0; i < frames; ++i) {
        auto* frame = &out[i * frame_bytes];
        frame[0] = 0xFF;
        frame[1] = 0xFB; // MPEG-1, Layer III, no CRC
        frame[2] = 0x90; // 128 kbit/s, 44.1 kHz
        frame[3] = 0x00; // stereo
    }
    return out;
}

} // namespace orvane::test
