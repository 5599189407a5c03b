#pragma once
// Background music through one hidden "MUSIC" window: tracks streamed from WAV files through a
// looping ring buffer (an intro file played once, then its loop part), or CD audio tracks (no
// CD drive exists here, so CD requests find none and are ignored). The rest of the program
// talks to the music only through the window's messages and the helpers below.
#include "device/sound/services.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace orvane {

inline constexpr std::uint32_t music_message_play = 1024;     // wparam mode, lparam path / track
inline constexpr std::uint32_t music_message_stop = 1025;
inline constexpr std::uint32_t music_message_pause = 1026;    // wparam 1 pause, 0 resume
inline constexpr std::uint32_t music_message_volume = 1027;   // wparam 0 ... 10000
inline constexpr std::uint32_t music_message_position = 1028; // answers ms played
inline constexpr std::uint32_t music_message_timer = 0x0113;  // the fade timer (id 2)
inline constexpr std::uint32_t music_fade_timer = 2;

// Streaming modes of a play request.
inline constexpr int music_play_once = 0;
inline constexpr int music_loop_file = 1;
inline constexpr int music_intro_then_loop = 2;

struct music_state_t {
    bool musicEnabled = false;
    std::atomic<bool> playing{false};
    bool paused = false;
    int mode = 0;
    std::int32_t currentVolume = 10000;
    std::int32_t targetVolume = 0;
    std::int32_t volumeCap = 10000;
    float fadeStep = 0.0f;
    float fadeValue = 0.0f;
    std::uint32_t startTime = 0;
    std::string currentName;
    // Keeps the streaming thread's start and the resume handler apart, and the stream's buffer
    // alive while the main thread touches it.
    std::recursive_mutex lock;
};
extern music_state_t music_state;

// Creates the window the setting music_device selects (1 streaming, 2 CD, else none), replacing
// an existing one. Streaming needs the sound device. `timers` runs the fade timer.
bool create_music_window(timer_host* timers);
void destroy_music_window();
bool music_window_exists();

// The window procedure of the music window; 0 when there is none.
std::intptr_t send_music_message(std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam);

void stop_music();
void pause_music(bool pause);
void fade_music(std::uint32_t durationMs, std::int32_t target);

} // namespace orvane
