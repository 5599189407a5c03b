#include "platform/dsound/state.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace orvane::platform::dsound {

namespace {

inline constexpr DWORD DSBLOCK_FROMWRITECURSOR = 0x1;
inline constexpr DWORD DSBLOCK_ENTIREBUFFER = 0x2;

// DirectSound's attenuation: hundredths of a decibel of amplitude; -10000 is silence.
float attenuation_gain(LONG hundredths_db)
{
    if (hundredths_db <= DSBVOLUME_MIN)
        return 0.0f;
    return float(std::pow(10.0, double(hundredths_db) / 2000.0));
}

std::int16_t sample_at(const std::uint8_t* frame, int channel, int bits)
{
    if (bits == 8)
        return std::int16_t((int(frame[channel]) - 128) * 256);
    std::int16_t value;
    std::memcpy(&value, frame + channel * 2, 2);
    return value;
}

std::int16_t scaled(std::int16_t sample, float gain)
{
    if (gain == 1.0f)
        return sample;
    return std::int16_t(std::lround(float(sample) * gain));
}

} // namespace

buffer_state::~buffer_state()
{
    std::lock_guard lock(al_mutex());
    if (source != 0) {
        device->make_current();
        release_source();
    }
    auto& list = device->buffers;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void buffer_state::apply_gain() const
{
    if (source != 0)
        alSourcef(source, AL_GAIN, attenuation_gain(volume));
}

bool buffer_state::start()
{
    if (source == 0) {
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            source = 0;
            return false;
        }
        free_buffers.resize(queue_depth);
        alGenBuffers(ALsizei(queue_depth), free_buffers.data());
        if (alGetError() != AL_NO_ERROR) {
            free_buffers.clear();
            alDeleteSources(1, &source);
            source = 0;
            return false;
        }
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        if (device->direct_channels)
            alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        apply_gain();
    }
    next_feed = position;
    playing = true;
    pump();
    return true;
}

void buffer_state::release_source()
{
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
    source = 0;
    for (const auto& segment : queued)
        free_buffers.push_back(segment.al_buffer);
    queued.clear();
    alDeleteBuffers(ALsizei(free_buffers.size()), free_buffers.data());
    free_buffers.clear();
}

void buffer_state::stop_and_remember_position()
{
    if (!playing)
        return;
    position = play_cursor();
    if (source != 0)
        release_source();
    playing = false;
}

void buffer_state::unqueue_processed()
{
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !queued.empty(); --processed) {
        ALuint done = 0;
        alSourceUnqueueBuffers(source, 1, &done);
        free_buffers.push_back(done);
        queued.erase(queued.begin());
    }
}

bool buffer_state::queue_next_segment()
{
    const DWORD total = playable_bytes();
    const DWORD block = format.nBlockAlign;
    if (total == 0)
        return false;
    if (next_feed >= total) {
        if (!looping)
            return false;
        next_feed = 0;
    }
    const DWORD frames = std::min(segment_frames, (total - next_feed) / block);

    // Every segment becomes 16-bit stereo with the pan mixed in, so both channels reach the
    // output as they are (direct channels) and a level can be measured exactly.
    float left_gain = 1.0f, right_gain = 1.0f;
    if (pan < 0)
        right_gain = attenuation_gain(pan);
    else if (pan > 0)
        left_gain = attenuation_gain(-pan);
    std::vector<std::int16_t>& stereo = segment_samples;
    stereo.resize(std::size_t(frames) * 2);
    const int channels = format.nChannels;
    const int bits = format.wBitsPerSample;
    const std::uint8_t* frame = data.data() + next_feed;
    for (DWORD i = 0; i < frames; ++i, frame += block) {
        stereo[i * 2] = scaled(sample_at(frame, 0, bits), left_gain);
        stereo[i * 2 + 1] = scaled(sample_at(frame, channels > 1 ? 1 : 0, bits), right_gain);
    }
    const ALuint al_buffer = free_buffers.back();
    alBufferData(al_buffer, AL_FORMAT_STEREO16, stereo.data(), ALsizei(stereo.size() * 2),
                 ALsizei(format.nSamplesPerSec));
    alSourceQueueBuffers(source, 1, &al_buffer);
    free_buffers.pop_back();
    queued.push_back({next_feed, frames, al_buffer});
    next_feed += frames * block;
    if (looping && next_feed >= total)
        next_feed = 0;
    return true;
}

void buffer_state::pump()
{
    if (!playing || source == 0)
        return;
    unqueue_processed();
    // Queue at most half a ring ahead (but a few ms at least), so bytes written behind the
    // play cursor are not already queued from the previous lap.
    const DWORD ahead_limit = std::max(playable_bytes() / format.nBlockAlign / 2, 2 * segment_frames);
    while (!free_buffers.empty() && queued_frames() < ahead_limit && queue_next_segment()) {
    }
    if (queued.empty()) {
        // A buffer played once to its end stops with the cursor back at its start.
        release_source();
        playing = false;
        position = 0;
        return;
    }
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING)
        alSourcePlay(source);
}

DWORD buffer_state::queued_frames() const
{
    DWORD frames = 0;
    for (const auto& segment : queued)
        frames += segment.frames;
    return frames;
}

DWORD buffer_state::play_cursor()
{
    pump();
    if (!playing)
        return position;
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    for (const auto& segment : queued) {
        if (DWORD(offset) < segment.frames)
            return segment.offset + DWORD(offset) * format.nBlockAlign;
        offset -= ALint(segment.frames);
    }
    return next_feed;
}

IDirectSoundBuffer8::IDirectSoundBuffer8(buffer_state* state) : state_(state) {}

IDirectSoundBuffer8::~IDirectSoundBuffer8() { delete state_; }

std::uint32_t IDirectSoundBuffer8::AddRef() { return ++references_; }

std::uint32_t IDirectSoundBuffer8::Release()
{
    const std::uint32_t left = --references_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT IDirectSoundBuffer8::Lock(DWORD offset, DWORD bytes, void** part1, DWORD* bytes1, void** part2,
                                  DWORD* bytes2, DWORD flags)
{
    std::lock_guard lock(al_mutex());
    auto& s = *state_;
    if (s.primary)
        return DSERR_INVALIDCALL;
    if (!part1 || !bytes1)
        return DSERR_INVALIDPARAM;
    const DWORD size = DWORD(s.data.size());
    if (flags & DSBLOCK_ENTIREBUFFER) {
        offset = 0;
        bytes = size;
    } else if (flags & DSBLOCK_FROMWRITECURSOR) {
        offset = s.playing ? s.next_feed % size : s.position;
    }
    if (offset >= size || bytes == 0 || bytes > size)
        return DSERR_INVALIDPARAM;
    const DWORD first = std::min(bytes, size - offset);
    *part1 = s.data.data() + offset;
    *bytes1 = first;
    if (part2)
        *part2 = first < bytes ? s.data.data() : nullptr;
    if (bytes2)
        *bytes2 = bytes - first;
    if (first < bytes && !part2)
        return DSERR_INVALIDPARAM;
    return DS_OK;
}

HRESULT IDirectSoundBuffer8::Unlock(void* part1, DWORD bytes1, void*, DWORD bytes2)
{
    std::lock_guard lock(al_mutex());
    const auto& s = *state_;
    const auto* begin = s.data.data();
    const auto* first = static_cast<const std::uint8_t*>(part1);
    if (s.primary)
        return DSERR_INVALIDCALL;
    if (!first || first < begin || first + bytes1 > begin + s.data.size() || bytes2 > s.data.size())
        return DSERR_INVALIDPARAM;
    return DS_OK;
}

HRESULT IDirectSoundBuffer8::Play(DWORD, DWORD, DWORD flags)
{
    std::lock_guard lock(al_mutex());
    auto& s = *state_;
    if (s.primary)
        return DSERR_INVALIDCALL;
    s.device->make_current();
    s.looping = (flags & DSBPLAY_LOOPING) != 0;
    if (s.playing) {
        s.pump();
        return DS_OK;
    }
    return s.start() ? DS_OK : DSERR_OUTOFMEMORY;
}

HRESULT IDirectSoundBuffer8::Stop()
{
    std::lock_guard lock(al_mutex());
    auto& s = *state_;
    if (s.primary)
        return DS_OK;
    s.device->make_current();
    s.stop_and_remember_position();
    return DS_OK;
}

HRESULT IDirectSoundBuffer8::GetStatus(DWORD* status)
{
    if (!status)
        return DSERR_INVALIDPARAM;
    std::lock_guard lock(al_mutex());
    auto& s = *state_;
    *status = 0;
    if (s.primary)
        return DS_OK;
    s.device->make_current();
    s.pump();
    if (s.playing)
        *status = DSBSTATUS_PLAYING | (s.looping ? DSBSTATUS_LOOPING : 0);
    return DS_OK;
}

HRESULT IDirectSoundBuffer8::GetCurrentPosition(DWORD* play_cursor, DWORD* write_cursor)
{
    std::lock_guard lock(al_mutex());
    auto& s = *state_;
    if (s.primary)
        return DSERR_INVALIDCALL;
    s.device->make_current();
    const DWORD play = s.play_cursor();
    if (play_cursor)
        *play_cursor = play;
    if (write_cursor)
        *write_cursor = s.playing ? s.next_feed : play;
    return DS_OK;
}

HRESULT IDirectSoundBuffer8::SetCurrentPosition(DWORD position)
{
    std::lock_guard lock(al_mutex());
    auto& s = *state_;
    if (s.primary)
        return DSERR_INVALIDCALL;
    if (position >= s.data.size())
        return DSERR_INVALIDPARAM;
    position -= position % s.format.nBlockAlign;
    s.device->make_current();
    if (!s.playing) {
        s.position = position;
        return DS_OK;
    }
    s.stop_and_remember_position();
    s.position = position;
    return s.start() ? DS_OK : DSERR_OUTOFMEMORY;
}

HRESULT IDirectSoundBuffer8::SetVolume(LONG volume)
{
    std::lock_guard lock(al_mutex());
    auto& s = *state_;
    if (!(s.flags & DSBCAPS_CTRLVOLUME))
        return DSERR_CONTROLUNAVAIL;
    if (volume < DSBVOLUME_MIN || volume > DSBVOLUME_MAX)
        return DSERR_INVALIDPARAM;
    s.volume = volume;
    s.device->make_current();
    s.apply_gain();
    return DS_OK;
}

HRESULT IDirectSoundBuffer8::GetVolume(LONG* volume)
{
    if (!volume)
        return DSERR_INVALIDPARAM;
    std::lock_guard lock(al_mutex());
    *volume = state_->volume;
    return DS_OK;
}

HRESULT IDirectSoundBuffer8::SetPan(LONG pan)
{
    std::lock_guard lock(al_mutex());
    auto& s = *state_;
    if (!(s.flags & DSBCAPS_CTRLPAN))
        return DSERR_CONTROLUNAVAIL;
    if (pan < DSBPAN_LEFT || pan > DSBPAN_RIGHT)
        return DSERR_INVALIDPARAM;
    s.pan = pan;
    return DS_OK;
}

HRESULT IDirectSoundBuffer8::GetPan(LONG* pan)
{
    if (!pan)
        return DSERR_INVALIDPARAM;
    std::lock_guard lock(al_mutex());
    *pan = state_->pan;
    return DS_OK;
}

HRESULT IDirectSoundBuffer8::GetFormat(WAVEFORMATEX* format, DWORD size, DWORD* written)
{
    std::lock_guard lock(al_mutex());
    const DWORD whole = sizeof(WAVEFORMATEX);
    if (!format) {
        if (!written)
            return DSERR_INVALIDPARAM;
        *written = whole;
        return DS_OK;
    }
    const DWORD copied = std::min(size, whole);
    std::memcpy(format, &state_->format, copied);
    if (written)
        *written = copied;
    return DS_OK;
}

HRESULT IDirectSoundBuffer8::GetCaps(DSBCAPS* caps)
{
    if (!caps)
        return DSERR_INVALIDPARAM;
    std::lock_guard lock(al_mutex());
    *caps = {sizeof(DSBCAPS), state_->flags, DWORD(state_->data.size()), 0, 0};
    return DS_OK;
}

HRESULT IDirectSoundBuffer8::SetFormat(const WAVEFORMATEX* format)
{
    std::lock_guard lock(al_mutex());
    if (!state_->primary)
        return DSERR_INVALIDCALL;
    if (!format || format->wFormatTag != WAVE_FORMAT_PCM)
        return DSERR_BADFORMAT;
    // The mix runs at the device rate whatever is asked; the format is kept for GetFormat.
    state_->format = *format;
    return DS_OK;
}

} // namespace orvane::platform::dsound
