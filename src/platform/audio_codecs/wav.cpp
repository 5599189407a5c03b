#include "platform/audio_codecs/wav.h"

#include <cstring>

namespace orvane::platform::audio_codecs {

namespace {

std::uint16_t u16_at(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

std::uint32_t u32_at(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

void put_u16(std::uint8_t* p, std::uint16_t v)
{
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}

void put_u32(std::uint8_t* p, std::uint32_t v)
{
    put_u16(p, std::uint16_t(v));
    put_u16(p + 2, std::uint16_t(v >> 16));
}

} // namespace

std::optional<wav_header> read_wav_header(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < wav_header_size)
        return std::nullopt;
    const auto* p = bytes.data();
    return wav_header{u16_at(p + 22), u32_at(p + 24), u16_at(p + 32), u16_at(p + 34), u32_at(p + 40)};
}

std::vector<std::uint8_t> make_wav(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                                   std::span<const std::uint8_t> samples)
{
    std::vector<std::uint8_t> file(wav_header_size + samples.size());
    auto* p = file.data();
    const auto block = std::uint16_t(channels * bits / 8);
    std::memcpy(p, "RIFF", 4);
    put_u32(p + 4, std::uint32_t(file.size() - 8));
    std::memcpy(p + 8, "WAVEfmt ", 8);
    put_u32(p + 16, 16);
    put_u16(p + 20, 1);
    put_u16(p + 22, channels);
    put_u32(p + 24, rate);
    put_u32(p + 28, rate * block);
    put_u16(p + 32, block);
    put_u16(p + 34, bits);
    std::memcpy(p + 36, "data", 4);
    put_u32(p + 40, std::uint32_t(samples.size()));
    if (!samples.empty())
        std::memcpy(p + wav_header_size, samples.data(), samples.size());
    return file;
}

} // namespace orvane::platform::audio_codecs
