#pragma once
// One streamed track: a looping ring buffer refilled from the track's WAV file (and, in the
// intro-then-loop mode, from its loop part) behind the play cursor. The music window runs it
// on a thread of its own, one refill step every 100 ms.
#include "device/sound/direct_sound.h"

#include <cstdio>
#include <string>

namespace orvane {

inline constexpr DWORD music_ring_bytes = 0x40000;
inline constexpr DWORD music_refill_bytes = 32768;

class music_stream_t {
public:
    music_stream_t() = default;
    music_stream_t(const music_stream_t&) = delete;
    music_stream_t& operator=(const music_stream_t&) = delete;
    ~music_stream_t() { close(); }

    // Creates the buffer from the start of the track, opens the files and starts playing
    // unless the music is paused; marks the music playing. False when nothing can play.
    bool open(std::string path, int mode);
    // Refills the ring where the cursor has passed. False when the buffer is gone.
    bool step();
    // Closes the files and releases the buffer.
    void close();

    DSSound* sound = nullptr; // guarded by music_state.lock
    bool looping = false;

private:
    bool buffer_alive();
    void fill(std::uint8_t* out, DWORD bytes);
    void read_track(std::uint8_t* out, DWORD bytes);

    int mode_ = 0;
    bool ring_ = false;
    bool ended_ = false;
    std::FILE* file_ = nullptr;
    std::FILE* loop_file_ = nullptr;
    DWORD total_ = 0;
    DWORD loop_total_ = 0;
    DWORD read_pos_ = 0;
    DWORD write_pos_ = 0;
};

// The name of a track's loop part: the character before the last '.' incremented.
std::string music_loop_part_name(std::string path);

} // namespace orvane
