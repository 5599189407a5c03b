#include "device/sound/direct_sound.h"

#include "foundation/log/error_text.h"
#include "foundation/log/log.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>
#include <utility>

namespace orvane {

namespace dsound = platform::dsound;

DirectSound* sound_device = nullptr;
CRITICAL_SECTION sound_lock;
std::vector<sound_device_record> sound_device_list;

namespace {

using sound_guard = std::lock_guard<std::recursive_mutex>;

void log_failure(const char* operation, HRESULT result)
{
    log_printf("%s: %s", operation, hresult_text(result));
}

// The enumeration step: the first device with an id that opens becomes the device, kept open
// rather than opened a second time; the primary driver (no id) is passed over, so without any
// other the default device is used.
void choose_output_device(DirectSound& sound)
{
    for (const auto& entry : dsound::enumerate_devices()) {
        if (!entry.has_guid)
            continue;
        dsound::IDirectSound8* opened = nullptr;
        if (FAILED(dsound::DirectSoundCreate8(&entry.guid, &opened, nullptr)))
            continue;
        sound.device = opened;
        sound_device_list.push_back({entry.description, entry.module, 0, 0});
        log_printf("Sound Driver Name: %s", entry.description.c_str());
        if (!entry.module.empty())
            log_printf("Driver File Name: %s", entry.module.c_str());
        log_printf("Driver Version: %d.%02d.%02d.%04d", 0, 0, 0, 0);
        sound.deviceGuid = entry.guid;
        return;
    }
}

void destroy_device_object()
{
    sound_device->Release();
    delete sound_device;
    sound_device = nullptr;
}

// The buffer of a play timer once it has stopped playing; call under the sound lock.
DSSound* stopped_sound_of(std::uint32_t timerId)
{
    DSSound* sound = sound_device ? sound_device->find_by_timer(timerId) : nullptr;
    if (!sound || (sound->GetStatus() & dsound::DSBSTATUS_PLAYING))
        return nullptr;
    return sound;
}

void play_and_delete_timer(std::uint32_t timerId)
{
    sound_guard lock(sound_lock.mutex);
    delete stopped_sound_of(timerId);
}

void play_and_release_timer(std::uint32_t timerId)
{
    sound_guard lock(sound_lock.mutex);
    if (DSSound* sound = stopped_sound_of(timerId)) {
        sound_device->window->kill_timer(timerId);
        sound->Release();
    }
}

void fade_timer(std::uint32_t timerId)
{
    sound_guard lock(sound_lock.mutex);
    if (!sound_device)
        return;
    DSSound* sound = sound_device->find_by_timer(timerId);
    if (!sound)
        return;
    if (--sound->fadeSteps <= 0) {
        sound->fadeSteps = 0;
        if (sound->volume != sound->fadeTarget) {
            sound->volume = sound->fadeTarget;
            sound->apply_volume();
        }
        sound_device->window->kill_timer(timerId);
    } else if (sound->fadeStep != 0) {
        sound->volume += sound->fadeStep;
        sound->apply_volume();
    }
}

} // namespace

// ---- DirectSound ------------------------------------------------------------------------

HRESULT DirectSound::Initialize(timer_host* window)
{
    std::list<DSSound*> carried;
    std::uint32_t carriedNextId = 0;
    if (sound_device) {
        carried = sound_device->take_silenced_sounds();
        carriedNextId = sound_device->nextId;
        destroy_device_object();
    }
    sound_device = new DirectSound();
    // The replaced device's sounds keep their ids (and so their timers): the new device counts on
    // from them.
    for (DSSound* sound : carried)
        sound->owner = sound_device;
    sound_device->buffers = std::move(carried);
    if (!sound_device->buffers.empty())
        sound_device->nextId = carriedNextId;
    sound_device_list.clear();
    choose_output_device(*sound_device);
    sound_device->window = window;

    DirectSound& sound = *sound_device;
    HRESULT result = sound.device ? dsound::DS_OK : dsound::DirectSoundCreate8(nullptr, &sound.device, nullptr);
    if (SUCCEEDED(result))
        result = sound.device->SetCooperativeLevel(window, dsound::DSSCL_PRIORITY);
    if (SUCCEEDED(result)) {
        const dsound::DSBUFFERDESC desc{36, dsound::DSBCAPS_PRIMARYBUFFER | dsound::DSBCAPS_CTRL3D, 0, 0, nullptr};
        result = sound.device->CreateSoundBuffer(&desc, &sound.primary, nullptr);
    }
    if (SUCCEEDED(result)) {
        const WAVEFORMATEX format{dsound::WAVE_FORMAT_PCM, 2, 44100, 176400, 4, 16, 0};
        result = sound.primary->SetFormat(&format);
    }
    if (FAILED(result)) {
        log_failure("DirectSound::Initialize", result);
        destroy_device_object();
    }
    return result;
}

HRESULT DirectSound::Release()
{
    sound_guard lock(sound_lock.mutex);
    while (!buffers.empty())
        delete buffers.front();
    if (primary) {
        primary->Release();
        primary = nullptr;
    }
    if (device) {
        device->Release();
        device = nullptr;
    }
    return S_OK;
}

std::list<DSSound*> DirectSound::take_silenced_sounds()
{
    sound_guard lock(sound_lock.mutex);
    for (DSSound* sound : buffers)
        sound->release_platform_buffer();
    return std::exchange(buffers, {});
}

DSSound* DirectSound::find_by_timer(std::uint32_t timerId) const
{
    for (DSSound* sound : buffers)
        if (sound->id + sound_timer_base == timerId)
            return sound;
    return nullptr;
}

DSSound* DirectSound::find_by_name(const char* text) const
{
    if (!text)
        return nullptr;
    for (DSSound* sound : buffers)
        if (sound->name && *sound->name == text)
            return sound;
    return nullptr;
}

HRESULT DirectSound::CreateBuffer(DSSound** out, DWORD flags, const pcm_format_t* format, const void* data, DWORD size)
{
    sound_guard lock(sound_lock.mutex);
    if (!device)
        return E_FAIL;
    WAVEFORMATEX wave{};
    if (format)
        std::memcpy(&wave, format, sizeof(pcm_format_t));
    dsound::DSBUFFERDESC desc{36, flags | dsound::DSBCAPS_CTRLVOLUME | dsound::DSBCAPS_GLOBALFOCUS, size, 0,
                              format ? &wave : nullptr};
    dsound::IDirectSoundBuffer8* created = nullptr;
    HRESULT result = device->CreateSoundBuffer(&desc, &created, nullptr);
    if (FAILED(result)) {
        desc.dwFlags &= ~dsound::DSBCAPS_GLOBALFOCUS;
        result = device->CreateSoundBuffer(&desc, &created, nullptr);
    }
    if (FAILED(result)) {
        log_failure("DirectSound::CreateBuffer", result);
        return result;
    }
    if (data) {
        void *part1 = nullptr, *part2 = nullptr;
        DWORD bytes1 = 0, bytes2 = 0;
        if (SUCCEEDED(created->Lock(0, size, &part1, &bytes1, &part2, &bytes2, 0))) {
            std::memcpy(part1, data, bytes1);
            if (part2 && bytes2)
                std::memcpy(part2, static_cast<const std::uint8_t*>(data) + bytes1, bytes2);
            created->Unlock(part1, bytes1, part2, bytes2);
        }
    }
    auto* sound = new DSSound();
    sound->buffer = created;
    buffers.push_back(sound);
    sound->id = nextId++;
    sound->owner = this;
    sound->flags = flags;
    created->SetVolume(maxVolume);
    *out = sound;
    return S_OK;
}

HRESULT DirectSound::CreateWaveBuffer(const char* name, DSSound** out, DWORD flags, DWORD size, float gain)
{
    pcm_format_t format{};
    std::vector<std::uint8_t> data;
    const std::uint32_t length = DecodeWave(name, &format, &data, size, gain);
    HRESULT result = E_FAIL;
    if (length != 0) {
        // A decoder may deliver less than the size asked for; the rest of the buffer is silence.
        const std::uint8_t silence = format.bitsPerSample == 8 ? 0x80 : 0x00;
        data.resize(std::max<std::size_t>(size, length), silence);
        result = CreateBuffer(out, flags, &format, data.data(), DWORD(data.size()));
    }
    if (FAILED(result))
        log_printf("%s: %s \"%s\"", "DirectSound::CreateWaveBuffer", hresult_text(result), name ? name : "");
    return result;
}

HRESULT DirectSound::PlayWave(const char* name, LONG volume, DWORD flags, float gain, DWORD kind, DWORD percentage)
{
    if (!sound_device)
        return E_FAIL;
    DSSound* sound = nullptr;
    HRESULT result = CreateWaveBuffer(name, &sound, flags, 0, gain);
    if (FAILED(result))
        return result;
    if (volume != sound->volume)
        sound->SetVolume(volume);
    sound->userWord1 = kind;
    sound->userWord2 = percentage;
    sound->PlayAndDelete();
    return result;
}

std::uint32_t decode_sound(const char* name, pcm_format_t* format, std::vector<std::uint8_t>* data,
                           std::uint32_t size, float gain)
{
    if (!sound_device) {
        if (format)
            *format = {};
        if (data)
            data->clear();
        return 0;
    }
    return DirectSound::DecodeWave(name, format, data, size, gain);
}

// ---- DSSound ----------------------------------------------------------------------------

LONG DSSound::effective_volume() const
{
    const LONG device_cap = sound_device ? sound_device->maxVolume : 0;
    return std::min({volume, cap, device_cap});
}

HRESULT DSSound::apply_volume() { return buffer ? buffer->SetVolume(effective_volume()) : E_FAIL; }

HRESULT DSSound::SetVolume(LONG newVolume)
{
    if (newVolume == volume)
        return S_OK;
    volume = newVolume;
    return apply_volume();
}

HRESULT DSSound::FadeVolume(LONG target, DWORD durationMs)
{
    fadeSteps = 100;
    fadeTarget = target;
    fadeStep = (target - volume) / 100;
    if (!owner || !owner->window)
        return E_FAIL;
    return owner->window->set_timer(id + sound_timer_base, durationMs / 100, fade_timer) ? S_OK : E_FAIL;
}

HRESULT DSSound::SetName(const char* text)
{
    name.reset();
    if (!text)
        return E_OUTOFMEMORY;
    name = text;
    return S_OK;
}

DWORD DSSound::GetStatus()
{
    DWORD status = 0;
    if (!buffer || FAILED(buffer->GetStatus(&status)))
        return 0;
    return status;
}

HRESULT DSSound::GetCurrentPosition(DWORD* playCursor)
{
    DWORD play = 0;
    const HRESULT result = buffer ? buffer->GetCurrentPosition(&play, nullptr) : dsound::DSERR_INVALIDCALL;
    if (FAILED(result))
        log_failure("DSSound::GetCurrentPosition", result);
    else if (playCursor)
        *playCursor = play;
    return S_OK;
}

HRESULT DSSound::GetDuration(double* seconds)
{
    *seconds = 0.0;
    if (!buffer)
        return dsound::DSERR_INVALIDCALL;
    WAVEFORMATEX format{};
    buffer->GetFormat(&format, sizeof format, nullptr);
    if (format.wFormatTag != dsound::WAVE_FORMAT_PCM || format.nAvgBytesPerSec == 0)
        return dsound::DSERR_BADFORMAT;
    dsound::DSBCAPS caps{sizeof caps, 0, 0, 0, 0};
    buffer->GetCaps(&caps);
    *seconds = double(caps.dwBufferBytes) / double(format.nAvgBytesPerSec);
    return S_OK;
}

HRESULT DSSound::GetRemainingTime(double* seconds)
{
    *seconds = 0.0;
    if (!buffer)
        return dsound::DSERR_INVALIDCALL;
    const DWORD status = GetStatus();
    if (!(status & dsound::DSBSTATUS_PLAYING))
        return GetDuration(seconds);
    if (status & dsound::DSBSTATUS_LOOPING) {
        *seconds = std::numeric_limits<double>::infinity();
        return S_OK;
    }
    double whole = 0.0;
    const HRESULT result = GetDuration(&whole);
    if (FAILED(result))
        return result;
    WAVEFORMATEX format{};
    buffer->GetFormat(&format, sizeof format, nullptr);
    DWORD cursor = 0;
    GetCurrentPosition(&cursor);
    const double played = double(cursor) / double(format.nAvgBytesPerSec);
    *seconds = std::max(0.0, whole - played);
    return S_OK;
}

HRESULT DSSound::PlayAndDelete()
{
    const HRESULT result = buffer ? buffer->Play(0, 0, 0) : dsound::DSERR_INVALIDCALL;
    if (FAILED(result)) {
        log_failure("DSSound::PlayAndDelete", result);
        delete this;
        return result;
    }
    if (owner && owner->window)
        owner->window->set_timer(id + sound_timer_base, 1000, play_and_delete_timer);
    return result;
}

HRESULT DSSound::PlayAndRelease()
{
    const HRESULT result = buffer ? buffer->Play(0, 0, 0) : dsound::DSERR_INVALIDCALL;
    if (FAILED(result)) {
        log_failure("DSSound::PlayAndRelease", result);
        Release();
        return result;
    }
    if (owner && owner->window)
        owner->window->set_timer(id + sound_timer_base, 1000, play_and_release_timer);
    return result;
}

std::int32_t DSSound::Release()
{
    const std::int32_t left = --refCount;
    if (left <= 0)
        delete this;
    return left;
}

HRESULT DSSound::Stop() { return buffer ? buffer->Stop() : dsound::DSERR_INVALIDCALL; }

HRESULT DSSound::Play(bool looping)
{
    return buffer ? buffer->Play(0, 0, looping ? dsound::DSBPLAY_LOOPING : 0) : dsound::DSERR_INVALIDCALL;
}

void DSSound::release_platform_buffer()
{
    if (buffer) {
        buffer->Stop();
        buffer->Release();
        buffer = nullptr;
    }
}

DSSound::~DSSound()
{
    sound_guard lock(sound_lock.mutex);
    release_platform_buffer();
    name.reset();
    if (owner) {
        if (owner->window)
            owner->window->kill_timer(id + sound_timer_base);
        owner->buffers.remove(this);
    }
}

} // namespace orvane
