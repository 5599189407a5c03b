#pragma once
// The sound device and its buffers: one DirectSound device per process, every playing sound a
// DSSound with its own reference count, volume caps, timed fades and the fire-and-forget play
// modes whose clean-up runs on the owner window's timers.
#include "device/sound/services.h"
#include "platform/dsound/dsound.h"
#include "platform/sys/critical_section.h"

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

using platform::dsound::DWORD;
using platform::dsound::LONG;
using platform::dsound::WAVEFORMATEX;

class DirectSound;

// The PCM format record of decoded sounds: WAVEFORMATEX without its extra-size word.
struct pcm_format_t {
    std::uint16_t formatTag;
    std::uint16_t channels;
    std::uint32_t samplesPerSec;
    std::uint32_t avgBytesPerSec;
    std::uint16_t blockAlign;
    std::uint16_t bitsPerSample;
};
static_assert(sizeof(pcm_format_t) == 16);

class DSSound {
public:
    DSSound(const DSSound&) = delete;
    DSSound& operator=(const DSSound&) = delete;
    // Destroys the buffer at once, whatever the count.
    ~DSSound();

    HRESULT SetVolume(LONG volume);
    HRESULT FadeVolume(LONG target, DWORD durationMs);
    HRESULT SetName(const char* text);
    DWORD GetStatus();
    HRESULT GetCurrentPosition(DWORD* playCursor);
    HRESULT GetDuration(double* seconds);
    HRESULT GetRemainingTime(double* seconds);
    HRESULT PlayAndDelete();
    HRESULT PlayAndRelease();
    std::int32_t Release();
    HRESULT Stop();
    HRESULT Play(bool looping);

    std::int32_t refCount = 1;
    std::optional<std::string> name;
    LONG volume = 0;
    LONG cap = 0;
    DWORD userWord1 = 0;
    DWORD userWord2 = 0;
    DWORD id = 0;
    DWORD flags = 0;
    DirectSound* owner = nullptr;
    platform::dsound::IDirectSoundBuffer8* buffer = nullptr;
    std::int32_t fadeSteps = 0;
    LONG fadeStep = 0;
    LONG fadeTarget = 0;

    // The volume the platform buffer plays at: the lowest of the buffer's volume, its cap and
    // the device cap.
    LONG effective_volume() const;
    // Sends effective_volume() to the platform buffer.
    HRESULT apply_volume();

private:
    friend class DirectSound;
    DSSound() = default;
    // Stops the sound and lets go of its platform buffer; the object stays, silent.
    void release_platform_buffer();
};

// The timer of a buffer runs under the id + 9000 of its owner's window.
inline constexpr std::uint32_t sound_timer_base = 9000;

class DirectSound {
public:
    // Creates the process-wide device. An existing one is replaced: its sounds stop and the new
    // device takes them over silent, so their holders never hold a freed sound; the timers of
    // their fades and of their plays and deletes still end them.
    static HRESULT Initialize(timer_host* window);

    // Destroys every buffer, whatever its count: the device's teardown.
    HRESULT Release();
    HRESULT CreateBuffer(DSSound** out, DWORD flags, const pcm_format_t* format, const void* data, DWORD size);
    HRESULT CreateWaveBuffer(const char* name, DSSound** out, DWORD flags, DWORD size, float gain);
    // Plays a file once; the sound carries `kind` and `percentage` (userWord1 and 2).
    HRESULT PlayWave(const char* name, LONG volume, DWORD flags, float gain, DWORD kind = 0, DWORD percentage = 0);

    // Decodes a sound file to PCM (see decode_wave.h); uses no device state.
    static std::uint32_t DecodeWave(const char* name, pcm_format_t* format, std::vector<std::uint8_t>* data,
                                    std::uint32_t size, float gain);

    // The live buffer whose timer has this id, or null. Call under the sound lock.
    DSSound* find_by_timer(std::uint32_t timerId) const;
    // The first live buffer of this name (letter case counts), or null. Call under the sound lock.
    DSSound* find_by_name(const char* text) const;

    platform::dsound::IDirectSound8* device = nullptr;
    timer_host* window = nullptr;
    std::optional<std::string> deviceGuid;
    platform::dsound::IDirectSoundBuffer8* primary = nullptr;
    std::list<DSSound*> buffers;
    std::uint32_t nextId = 0;
    LONG maxVolume = 0;

private:
    // Stops every sound and hands the list over, leaving the device without sounds.
    std::list<DSSound*> take_silenced_sounds();
};

// The process-wide device, null while none exists.
extern DirectSound* sound_device;

// Guards every device's buffer list and each walk over it.
extern CRITICAL_SECTION sound_lock;

// One output device as initialisation reported it.
struct sound_device_record {
    std::string description;
    std::string driver; // the driver file name, or the hardware identifier
    std::uint32_t versionMS = 0;
    std::uint32_t versionLS = 0;
};
extern std::vector<sound_device_record> sound_device_list;

// The decode request of the shell's helpers: DecodeWave through the device object; without a
// device the outputs are cleared and the length is 0.
std::uint32_t decode_sound(const char* name, pcm_format_t* format, std::vector<std::uint8_t>* data,
                           std::uint32_t size, float gain);

} // namespace orvane
