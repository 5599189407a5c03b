#include "device/sound/decode_wave.h"

#include "foundation/log/log.h"
#include "platform/audio_codecs/mpeg.h"
#include "platform/audio_codecs/vorbis.h"
#include "platform/audio_codecs/wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace orvane {

namespace codecs = platform::audio_codecs;

namespace {

constexpr const char* module_tag = "dslib";

const char* vorbis_error_text(int code)
{
    switch (code) {
    case codecs::vorbis_read_error:
        return "A read from media returned an error.";
    case codecs::vorbis_fault:
        return "Internal logic fault; indicates a bug or heap/stack corruption.";
    case codecs::vorbis_not_vorbis:
        return "Bitstream does not contain any Vorbis data.";
    case codecs::vorbis_bad_header:
        return "Invalid Vorbis bitstream header.";
    case codecs::vorbis_version:
        return "Vorbis version mismatch.";
    default:
        return "unknown error.";
    }
}

pcm_format_t pcm16_format(std::uint16_t channels, std::uint32_t rate)
{
    const auto block = std::uint16_t(channels * 2);
    return {1, channels, rate, rate * block, block, 16};
}

// Size of an ID3v2 tag: ten header bytes and a 28-bit size, seven bits a byte.
std::size_t id3_tag_end(std::span<const std::uint8_t> file)
{
    if (file.size() < 10 || std::memcmp(file.data(), "ID3", 3) != 0)
        return 0;
    const std::size_t size = std::size_t(file[6] & 0x7F) << 21 | std::size_t(file[7] & 0x7F) << 14 |
                             std::size_t(file[8] & 0x7F) << 7 | std::size_t(file[9] & 0x7F);
    return 10 + size;
}

std::uint32_t decode_mpeg(const char* name, std::span<const std::uint8_t> file, pcm_format_t* format,
                          std::vector<std::uint8_t>* data, std::uint32_t size)
{
    if (!codecs::read_mpeg_frame_header(file)) {
        log_printf("%s:MPEG Error(%s): %s", module_tag, name, "damaged frame header.");
        return 0;
    }
    std::size_t end = file.size();
    if (end >= 128 + 4 && std::memcmp(file.data() + end - 128, "TAG", 3) == 0)
        end -= 128;
    // The converter's source starts behind the first frame's header word.
    const auto pcm = codecs::decode_mpeg(file.subspan(4, end - 4));
    if (!pcm.ok) {
        log_printf("%s:ACM Error(%s): %s", module_tag, name, pcm.error.c_str());
        return 0;
    }
    std::uint32_t length = std::uint32_t(std::min<std::size_t>(pcm.samples.size(), 0xFFFFFFFFu));
    if (size != 0)
        length = std::min(size, length);
    if (format)
        *format = pcm16_format(pcm.channels, pcm.rate);
    if (data)
        data->assign(pcm.samples.begin(), pcm.samples.begin() + length);
    return length;
}

std::uint32_t decode_vorbis(const char* name, std::span<const std::uint8_t> file, pcm_format_t* format,
                            std::vector<std::uint8_t>* data, std::uint32_t size)
{
    codecs::vorbis_reader reader;
    const int opened = reader.open(file.data(), file.size());
    if (opened != 0) {
        log_printf("%s:Ogg/Vorbis Error(%s): %s", module_tag, name, vorbis_error_text(opened));
        return 0;
    }
    const auto channels = std::uint16_t(reader.channels());
    const pcm_format_t pcm = pcm16_format(channels, std::uint32_t(reader.rate()));
    if (format)
        *format = pcm;
    std::uint32_t length = size;
    if (length == 0)
        length = std::uint32_t(std::max<std::int64_t>(reader.pcm_total(), 0) * channels * 2);
    if (!data)
        return length;
    // Grown as samples arrive, so a damaged length in the stream costs no memory of its own.
    data->clear();
    char chunk[8192];
    while (data->size() < length) {
        const int want = int(std::min<std::size_t>(sizeof chunk, length - data->size()));
        const long got = reader.read(chunk, want);
        if (got <= 0)
            break;
        data->insert(data->end(), chunk, chunk + got);
    }
    return std::uint32_t(data->size());
}

std::uint32_t decode_wav(const char* name, std::span<const std::uint8_t> file, std::uint64_t file_size,
                         pcm_format_t* format, std::vector<std::uint8_t>* data, std::uint32_t size)
{
    const auto header = codecs::read_wav_header(file);
    if (!header || file_size < codecs::wav_header_size) {
        log_printf("%s:WAV Error(%s): %s", module_tag, name, "the file is shorter than its header.");
        return 0;
    }
    if (header->data_length > file_size - codecs::wav_header_size) {
        log_printf("%s:WAV Error(%s): %s", module_tag, name, "the data length exceeds the file.");
        return 0;
    }
    const std::uint32_t length = size != 0 ? size : header->data_length;
    if (format) {
        *format = {1, header->channels, header->rate, header->rate * header->block_align, header->block_align,
                   header->bits};
    }
    if (data) {
        // The bytes present: the file may have been read only up to size + 44.
        const std::size_t present = file.size() - codecs::wav_header_size;
        const std::size_t copied = std::min<std::size_t>({header->data_length, length, present});
        const std::uint8_t* samples = file.data() + codecs::wav_header_size;
        data->assign(samples, samples + copied);
        data->resize(length, 0);
    }
    return length;
}

} // namespace

void apply_gain(std::span<std::uint8_t> samples, std::uint16_t bits, float gain)
{
    if (bits == 16) {
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            std::int16_t sample;
            std::memcpy(&sample, &samples[i], 2);
            const float scaled = std::trunc(float(sample) * gain);
            sample = std::int16_t(std::clamp(scaled, -32768.0f, 32767.0f));
            std::memcpy(&samples[i], &sample, 2);
        }
    } else if (bits == 8) {
        for (auto& sample : samples) {
            const float scaled = std::trunc(float(int(sample) - 128) * gain);
            sample = std::uint8_t(int(std::clamp(scaled, -128.0f, 127.0f)) + 128);
        }
    }
}

std::uint32_t decode_sound_bytes(const char* name, std::span<const std::uint8_t> file, std::uint64_t file_size,
                                 pcm_format_t* format, std::vector<std::uint8_t>* data, std::uint32_t size,
                                 float gain)
{
    if (!name)
        name = "";
    std::span<const std::uint8_t> body = file;
    std::uint64_t body_size = file_size;
    const std::size_t tag_end = id3_tag_end(file);
    if (tag_end != 0 && tag_end <= file.size()) {
        body = file.subspan(tag_end);
        body_size = file_size - tag_end;
    }

    pcm_format_t decoded_format{};
    std::uint32_t length;
    if (codecs::is_mpeg_sync(body))
        length = decode_mpeg(name, body, &decoded_format, data, size);
    else if (body.size() >= 3 && std::memcmp(body.data(), "Ogg", 3) == 0)
        length = decode_vorbis(name, body, &decoded_format, data, size);
    else
        length = decode_wav(name, body, body_size, &decoded_format, data, size);

    if (length != 0 && data && gain != 1.0f && decoded_format.formatTag == 1)
        apply_gain(*data, decoded_format.bitsPerSample, gain);
    if (format)
        *format = decoded_format;
    return length;
}

std::uint32_t DirectSound::DecodeWave(const char* name, pcm_format_t* format, std::vector<std::uint8_t>* data,
                                      std::uint32_t size, float gain)
{
    if (!name)
        return 0;
    const std::size_t limit = (!data || size != 0) ? std::size_t(size) + codecs::wav_header_size : 0;
    std::uint64_t file_size = 0;
    const auto file = read_sound_file(name, limit, &file_size);
    if (!file)
        return 0;
    return decode_sound_bytes(name, *file, file_size, format, data, size, gain);
}

} // namespace orvane
