#pragma once
// A DirectSound-shaped device and its buffers on OpenAL Soft. Only what the program uses is
// declared, with DirectSound's numbers: volumes in hundredths of a decibel (0 full, -10000
// silent), pan -10000 (left) ... 10000 (right), a buffer's bytes addressed by Lock/Unlock
// while it plays (stream rings), looping, status bits and the play cursor.
#include "platform/sys/hresult.h"

#include <cstdint>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace orvane::platform::dsound {

using DWORD = std::uint32_t;
using LONG = std::int32_t;

inline constexpr HRESULT DS_OK = S_OK;
inline constexpr HRESULT DSERR_INVALIDPARAM = E_INVALIDARG;
inline constexpr HRESULT DSERR_OUTOFMEMORY = E_OUTOFMEMORY;
inline constexpr HRESULT DSERR_CONTROLUNAVAIL = make_hresult(0x8878001E);
inline constexpr HRESULT DSERR_INVALIDCALL = make_hresult(0x88780032);
inline constexpr HRESULT DSERR_BADFORMAT = make_hresult(0x88780064);
inline constexpr HRESULT DSERR_NODRIVER = make_hresult(0x88780078);

inline constexpr DWORD DSBCAPS_PRIMARYBUFFER = 0x1;
inline constexpr DWORD DSBCAPS_CTRL3D = 0x10;
inline constexpr DWORD DSBCAPS_CTRLPAN = 0x40;
inline constexpr DWORD DSBCAPS_CTRLVOLUME = 0x80;
inline constexpr DWORD DSBCAPS_GLOBALFOCUS = 0x8000;

inline constexpr DWORD DSBPLAY_LOOPING = 0x1;
inline constexpr DWORD DSBSTATUS_PLAYING = 0x1;
inline constexpr DWORD DSBSTATUS_LOOPING = 0x4;
inline constexpr DWORD DSSCL_PRIORITY = 2;

inline constexpr LONG DSBVOLUME_MIN = -10000;
inline constexpr LONG DSBVOLUME_MAX = 0;
inline constexpr LONG DSBPAN_LEFT = -10000;
inline constexpr LONG DSBPAN_RIGHT = 10000;

inline constexpr std::uint16_t WAVE_FORMAT_PCM = 1;

struct WAVEFORMATEX {
    std::uint16_t wFormatTag;
    std::uint16_t nChannels;
    std::uint32_t nSamplesPerSec;
    std::uint32_t nAvgBytesPerSec;
    std::uint16_t nBlockAlign;
    std::uint16_t wBitsPerSample;
    std::uint16_t cbSize;
};

struct DSBUFFERDESC {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwBufferBytes;
    DWORD dwReserved;
    const WAVEFORMATEX* lpwfxFormat;
};

struct DSBCAPS {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwBufferBytes;
    DWORD dwUnlockTransferRate;
    DWORD dwPlayCpuOverhead;
};

// An output device as the enumeration reports it; the first entry is the primary driver and
// has no id (the default device).
struct device_entry {
    bool has_guid;
    std::string guid; // the OpenAL device name stands in for the GUID
    std::string description;
    std::string module;
};

struct buffer_state;
struct device_state;

// One secondary (or the primary) buffer. Reference counted as COM objects are.
class IDirectSoundBuffer8 {
public:
    HRESULT Lock(DWORD offset, DWORD bytes, void** part1, DWORD* bytes1, void** part2, DWORD* bytes2,
                 DWORD flags);
    HRESULT Unlock(void* part1, DWORD bytes1, void* part2, DWORD bytes2);
    HRESULT Play(DWORD reserved, DWORD priority, DWORD flags);
    HRESULT Stop();
    HRESULT GetStatus(DWORD* status);
    HRESULT GetCurrentPosition(DWORD* play_cursor, DWORD* write_cursor);
    HRESULT SetCurrentPosition(DWORD position);
    HRESULT SetVolume(LONG volume);
    HRESULT GetVolume(LONG* volume);
    HRESULT SetPan(LONG pan);
    HRESULT GetPan(LONG* pan);
    HRESULT GetFormat(WAVEFORMATEX* format, DWORD size, DWORD* written);
    HRESULT GetCaps(DSBCAPS* caps);
    HRESULT SetFormat(const WAVEFORMATEX* format);
    std::uint32_t AddRef();
    std::uint32_t Release();

private:
    friend class IDirectSound8;
    explicit IDirectSoundBuffer8(buffer_state* state);
    ~IDirectSoundBuffer8();
    buffer_state* state_;
    std::atomic<std::uint32_t> references_{1};
};

class IDirectSound8 {
public:
    HRESULT SetCooperativeLevel(void* window, DWORD level);
    HRESULT CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer8** out, void* outer);
    std::uint32_t AddRef();
    std::uint32_t Release();

    // Headless output: mixes `frames` stereo frames into `out` (interleaved left, right, floats
    // at 44.1 kHz). Only for a device created while loopback output is selected.
    HRESULT RenderLoopback(float* out, DWORD frames);

private:
    friend HRESULT DirectSoundCreate8(const std::string* guid, IDirectSound8** out, void* outer);
    explicit IDirectSound8(std::shared_ptr<device_state> state);
    ~IDirectSound8();
    std::shared_ptr<device_state> state_;
    std::atomic<std::uint32_t> references_{1};
};

// Opens the device named by `guid` (null: the default device). While loopback output is
// selected, every device is an OpenAL Soft loopback device rendering into memory.
HRESULT DirectSoundCreate8(const std::string* guid, IDirectSound8** out, void* outer);

// The output devices: the primary driver first, then each device OpenAL names. With loopback
// output selected only the primary driver is reported.
std::vector<device_entry> enumerate_devices();

void select_loopback_output(bool loopback);
// True while loopback output is selected or the output is captured.
bool loopback_output_selected();

// Recorded runs: the sound output goes into `file` instead of a device, in step with the run's
// own clock rather than the machine's. Every device made from then on is a loopback device (the
// newest one is captured), and capture_output_until mixes its output up to a reading of that
// clock, so the file's frame N is what sounded at second N / output_rate of the run, whether
// the run went faster or slower than real time. The file holds interleaved stereo 32-bit floats
// (native byte order) at output_rate, silence while no device exists. False, with the reason on
// the debug output, when the file cannot be made.
bool start_output_capture(const std::string& file);
// Mixes and writes the frames from the last call up to `seconds` of the run's clock (the first
// call starts at 0); a reading not after the last one writes nothing.
void capture_output_until(double seconds);
// Closes the file; devices made while it was open stay loopback devices.
void stop_output_capture();

// The mix rate of every device.
inline constexpr DWORD output_rate = 44100;

} // namespace orvane::platform::dsound
