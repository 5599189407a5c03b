#include "platform/dsound/state.h"

#include "platform/sys/debug_output.h"

#include <chrono>
#include <cstring>
#include <new>

namespace orvane::platform::dsound {

namespace {

std::atomic<bool> loopback_selected{false};

bool valid_pcm_format(const WAVEFORMATEX* f)
{
    return f && f->wFormatTag == WAVE_FORMAT_PCM && (f->nChannels == 1 || f->nChannels == 2) &&
           (f->wBitsPerSample == 8 || f->wBitsPerSample == 16) &&
           f->nBlockAlign == f->nChannels * f->wBitsPerSample / 8 && f->nSamplesPerSec >= 100 &&
           f->nSamplesPerSec <= 200000;
}

// DirectSound's limits on a secondary buffer's size.
inline constexpr DWORD min_buffer_bytes = 4;
inline constexpr DWORD max_buffer_bytes = 0x0FFFFFFF;

void feed_until_stopped(device_state* device)
{
    while (!device->stop_feeder) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::lock_guard lock(al_mutex());
        device->make_current();
        device->pump_all();
    }
}

ALCdevice* open_device(const std::string* guid, bool loopback)
{
    if (loopback)
        return alcLoopbackOpenDeviceSOFT(nullptr);
    return alcOpenDevice(guid ? guid->c_str() : nullptr);
}

} // namespace

std::recursive_mutex& al_mutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

void select_loopback_output(bool loopback) { loopback_selected = loopback; }
bool loopback_output_selected() { return loopback_selected || output_captured(); }

device_state::~device_state()
{
    if (feeder.joinable()) {
        stop_feeder = true;
        feeder.join();
    }
    std::lock_guard lock(al_mutex());
    if (alcGetCurrentContext() == context)
        alcMakeContextCurrent(nullptr);
    if (context)
        alcDestroyContext(context);
    if (device)
        alcCloseDevice(device);
}

void device_state::make_current() const
{
    if (alcGetCurrentContext() != context)
        alcMakeContextCurrent(context);
}

void device_state::pump_all()
{
    for (auto* buffer : buffers)
        buffer->pump();
}

HRESULT DirectSoundCreate8(const std::string* guid, IDirectSound8** out, void*)
{
    if (!out)
        return DSERR_INVALIDPARAM;
    std::lock_guard lock(al_mutex());
    auto state = std::make_shared<device_state>();
    state->loopback = loopback_output_selected();
    state->device = open_device(guid, state->loopback);
    if (!state->device) {
        sys::debug_output("DirectSoundCreate8: no OpenAL output device\n");
        return DSERR_NODRIVER;
    }
    std::vector<ALCint> attributes{ALC_FREQUENCY, ALCint(output_rate), ALC_HRTF_SOFT, ALC_FALSE,
                                   ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE};
    if (state->loopback) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);
    state->context = alcCreateContext(state->device, attributes.data());
    if (!state->context) {
        sys::debug_output("DirectSoundCreate8: the OpenAL context cannot be created\n");
        return DSERR_NODRIVER;
    }
    state->make_current();
    alDistanceModel(AL_NONE);
    state->direct_channels = alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE;
    if (!state->loopback)
        state->feeder = std::thread(feed_until_stopped, state.get());
    else
        capture_device_created(state);
    *out = new IDirectSound8(std::move(state));
    return DS_OK;
}

std::vector<device_entry> enumerate_devices()
{
    std::vector<device_entry> entries{{false, {}, "Primary Sound Driver", {}}};
    if (loopback_output_selected())
        return entries;
    const bool all = alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE;
    const ALCchar* names = alcGetString(nullptr, all ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER);
    // A list of NUL-terminated names ended by an empty one.
    for (const ALCchar* name = names; name && *name; name += std::strlen(name) + 1)
        entries.push_back({true, name, name, {}});
    return entries;
}

IDirectSound8::IDirectSound8(std::shared_ptr<device_state> state) : state_(std::move(state)) {}

IDirectSound8::~IDirectSound8() = default;

std::uint32_t IDirectSound8::AddRef() { return ++references_; }

std::uint32_t IDirectSound8::Release()
{
    const std::uint32_t left = --references_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT IDirectSound8::SetCooperativeLevel(void*, DWORD) { return DS_OK; }

HRESULT IDirectSound8::CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer8** out, void*)
{
    if (!desc || !out)
        return DSERR_INVALIDPARAM;
    try {
        auto state = std::make_unique<buffer_state>();
        state->device = state_;
        state->flags = desc->dwFlags;
        if (desc->dwFlags & DSBCAPS_PRIMARYBUFFER) {
            state->primary = true;
            state->format = {WAVE_FORMAT_PCM, 2, output_rate, output_rate * 4, 4, 16, 0};
        } else {
            if (!valid_pcm_format(desc->lpwfxFormat))
                return DSERR_BADFORMAT;
            if (desc->dwBufferBytes < min_buffer_bytes || desc->dwBufferBytes > max_buffer_bytes)
                return DSERR_INVALIDPARAM;
            state->format = *desc->lpwfxFormat;
            state->format.cbSize = 0;
            const std::uint8_t silence = state->format.wBitsPerSample == 8 ? 0x80 : 0x00;
            state->data.assign(desc->dwBufferBytes, silence);
        }
        std::lock_guard lock(al_mutex());
        if (!state->primary)
            state_->buffers.push_back(state.get());
        *out = new IDirectSoundBuffer8(state.release());
        return DS_OK;
    } catch (const std::bad_alloc&) {
        return DSERR_OUTOFMEMORY;
    }
}

void device_state::render_loopback(float* out, DWORD frames)
{
    // Small slices, the queues topped up before each, as the feeder thread would.
    constexpr DWORD slice = 256;
    make_current();
    for (DWORD done = 0; done < frames;) {
        const DWORD count = std::min(slice, frames - done);
        pump_all();
        alcRenderSamplesSOFT(device, out + std::size_t(done) * 2, ALCsizei(count));
        done += count;
    }
}

HRESULT IDirectSound8::RenderLoopback(float* out, DWORD frames)
{
    if (!out)
        return DSERR_INVALIDPARAM;
    std::lock_guard lock(al_mutex());
    if (!state_->loopback)
        return DSERR_INVALIDCALL;
    state_->render_loopback(out, frames);
    return DS_OK;
}

} // namespace orvane::platform::dsound
