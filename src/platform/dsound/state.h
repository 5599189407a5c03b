#pragma once
// Internals shared by the device and buffer halves of the layer.
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/dsound/dsound.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace orvane::platform::dsound {

// One lock for every device and buffer: OpenAL's current context is process-wide, so each
// batch of AL calls makes its context current and runs without interruption.
std::recursive_mutex& al_mutex();

struct device_state {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    bool direct_channels = false;
    std::vector<buffer_state*> buffers; // secondary buffers alive on this device
    std::thread feeder;
    std::atomic<bool> stop_feeder{false};

    ~device_state();
    void make_current() const;
    void pump_all();
    // Mixes `frames` stereo frames of a loopback device into `out`; call under al_mutex().
    void render_loopback(float* out, DWORD frames);
};

// The output capture's side of device creation: a loopback device made while the output is
// captured becomes the captured device.
bool output_captured();
void capture_device_created(const std::shared_ptr<device_state>& device);

// A buffer plays by queueing short stereo segments of its own memory on an OpenAL source;
// the queue is topped up by the device's feeder thread (or before each loopback render), so
// bytes written through Lock/Unlock ahead of the play cursor are heard.
struct queued_segment {
    DWORD offset; // first byte in the buffer's memory
    DWORD frames;
    ALuint al_buffer;
};

inline constexpr DWORD segment_frames = 1024;
inline constexpr std::size_t queue_depth = 4;

struct buffer_state {
    std::shared_ptr<device_state> device;
    bool primary = false;
    DWORD flags = 0;
    WAVEFORMATEX format{};
    std::vector<std::uint8_t> data;
    LONG volume = 0;
    LONG pan = 0;

    bool playing = false;
    bool looping = false;
    DWORD position = 0;  // play cursor while stopped
    DWORD next_feed = 0; // first byte not yet queued
    ALuint source = 0;
    std::vector<ALuint> free_buffers;
    // Oldest first; at most queue_depth, so a vector that keeps its room allocates nothing.
    std::vector<queued_segment> queued;
    std::vector<std::int16_t> segment_samples; // the stereo samples of the segment being queued

    ~buffer_state();
    DWORD playable_bytes() const { return DWORD(data.size() / format.nBlockAlign * format.nBlockAlign); }
    bool start();
    void stop_and_remember_position();
    void pump();
    DWORD play_cursor();
    void apply_gain() const;

private:
    void unqueue_processed();
    DWORD queued_frames() const;
    void release_source();
    bool queue_next_segment();
};

} // namespace orvane::platform::dsound
