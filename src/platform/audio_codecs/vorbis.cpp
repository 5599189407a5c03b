#include "platform/audio_codecs/vorbis.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace orvane::platform::audio_codecs {

namespace {

// The whole file in memory, read through the four vorbisfile callbacks.
struct memory_source {
    const std::uint8_t* start;
    std::uint32_t length;
    std::uint32_t position;
};

std::size_t read_memory(void* buffer, std::size_t size, std::size_t count, void* source)
{
    auto* s = static_cast<memory_source*>(source);
    if (!s)
        return std::size_t(-1);
    if (size == 0)
        return 0;
    count = std::min<std::size_t>(count, (s->length - s->position) / size);
    std::memcpy(buffer, s->start + s->position, size * count);
    s->position += std::uint32_t(size * count);
    return count;
}

int seek_memory(void* source, ogg_int64_t offset, int origin)
{
    auto* s = static_cast<memory_source*>(source);
    if (!s)
        return -1;
    std::int64_t target;
    switch (origin) {
    case SEEK_SET:
        target = offset;
        break;
    case SEEK_CUR:
        target = std::int64_t(s->position) + offset;
        break;
    case SEEK_END:
        target = std::int64_t(s->length) + offset;
        break;
    default:
        target = 0;
        break;
    }
    if (target < 0)
        return -1;
    s->position = std::uint32_t(std::min<std::int64_t>(target, s->length));
    return int(s->position);
}

int close_memory(void* source) { return source ? 0 : -1; }

long tell_memory(void* source)
{
    auto* s = static_cast<memory_source*>(source);
    return s ? long(s->position) : -1;
}

} // namespace

struct vorbis_reader::state {
    memory_source source{};
    OggVorbis_File file{};
    bool open = false;
};

vorbis_reader::vorbis_reader() : state_(std::make_unique<state>()) {}

vorbis_reader::~vorbis_reader()
{
    if (state_->open)
        ov_clear(&state_->file);
}

int vorbis_reader::open(const std::uint8_t* data, std::size_t size)
{
    if (state_->open) {
        ov_clear(&state_->file);
        state_->open = false;
    }
    state_->source = {data, std::uint32_t(std::min<std::size_t>(size, 0xFFFFFFFFu)), 0};
    const ov_callbacks callbacks{read_memory, seek_memory, close_memory, tell_memory};
    const int result = ov_open_callbacks(&state_->source, &state_->file, nullptr, 0, callbacks);
    // On failure vorbisfile has already released what it built.
    state_->open = result == 0;
    return result;
}

int vorbis_reader::channels() const
{
    const vorbis_info* info = state_->open ? ov_info(&state_->file, -1) : nullptr;
    return info ? info->channels : 0;
}

long vorbis_reader::rate() const
{
    const vorbis_info* info = state_->open ? ov_info(&state_->file, -1) : nullptr;
    return info ? info->rate : 0;
}

std::int64_t vorbis_reader::pcm_total()
{
    return state_->open ? ov_pcm_total(&state_->file, -1) : -1;
}

long vorbis_reader::read(char* out, int bytes)
{
    if (!state_->open)
        return -1;
    int section = 0;
    return ov_read(&state_->file, out, bytes, 0, 2, 1, &section);
}

} // namespace orvane::platform::audio_codecs
