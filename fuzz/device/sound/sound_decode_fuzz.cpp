// Sound files as the decoder recognises them (WAV, MPEG audio, Ogg, each after an optional
// ID3 tag): decoding never reads outside the file and answers exactly the bytes it hands out.
// The WAV and MPEG targets are this program over their own seed corpora.
#include "device/sound/decode_wave.h"
#include "foundation/log/log.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orvane::log_enabled = 0;
    const std::span<const std::uint8_t> file(data, size);
    for (std::uint32_t wanted : {0u, 64u}) {
        orvane::pcm_format_t format{};
        std::vector<std::uint8_t> samples;
        const auto length = orvane::decode_sound_bytes("fuzz", file, size, &format, &samples, wanted, 2.0f);
        if (length != samples.size())
            std::abort();
        orvane::decode_sound_bytes("fuzz", file, size, &format, nullptr, wanted, 1.0f);
    }
    return 0;
}
