#include "device/sound/music_stream.h"

#include "device/sound/music.h"
#include "device/sound/volume.h"
#include "foundation/text/string_cast.h"
#include "platform/audio_codecs/wav.h"
#include "platform/fs/native_path.h"
#include "platform/sys/clock.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace orvane {

namespace dsound = platform::dsound;

namespace {

constexpr long data_start = long(platform::audio_codecs::wav_header_size);

std::FILE* open_track(const std::string& path)
{
    const auto disk = platform::fs::native_path(string_cast_t<char16_t, char>::cast(path));
    return std::fopen(disk.c_str(), "rb");
}

} // namespace

std::string music_loop_part_name(std::string path)
{
    const auto dot = path.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        ++path[dot - 1];
    return path;
}

bool music_stream_t::open(std::string path, int mode)
{
    mode_ = mode;
    if (!sound_device)
        return false;
    total_ = DirectSound::DecodeWave(path.c_str(), nullptr, nullptr, 0, 1.0f);
    if (total_ == 0)
        return false;
    const DWORD ring = mode == music_intro_then_loop ? music_ring_bytes : std::min(total_, music_ring_bytes);
    DSSound* created = nullptr;
    if (FAILED(sound_device->CreateWaveBuffer(path.c_str(), &created, dsound::DSBCAPS_CTRLVOLUME, ring, 1.0f)))
        return false;
    {
        std::lock_guard lock(music_state.lock);
        sound = created;
    }
    ring_ = ring == music_ring_bytes && (mode == music_intro_then_loop || total_ >= music_ring_bytes);
    looping = mode != music_play_once || total_ != ring;
    read_pos_ = std::min(ring, total_);
    write_pos_ = read_pos_ < music_ring_bytes ? read_pos_ : 0;
    sound->SetVolume(linear_to_attenuation(double(music_state.currentVolume) / 10000.0));

    file_ = open_track(path);
    if (file_)
        std::fseek(file_, data_start + long(read_pos_), SEEK_SET);
    if (mode == music_intro_then_loop) {
        path = music_loop_part_name(path);
        if (sound_file_exists(path)) {
            loop_total_ = decode_sound(path.c_str(), nullptr, nullptr, 0, 1.0f);
            loop_file_ = open_track(path);
        }
    }

    std::lock_guard lock(music_state.lock);
    if (!music_state.paused) {
        sound->Play(looping);
        music_state.startTime = platform::sys::tick_count_ms();
    }
    music_state.playing = true;
    music_state.currentName = path;
    return true;
}

bool music_stream_t::buffer_alive()
{
    {
        std::lock_guard lock(sound_lock.mutex);
        if (sound_device) {
            auto& list = sound_device->buffers;
            const auto found = std::find(list.begin(), list.end(), sound);
            if (found != list.end()) {
                list.splice(list.begin(), list, found);
                return true;
            }
        }
    }
    std::lock_guard lock(music_state.lock);
    sound = nullptr;
    return false;
}

bool music_stream_t::step()
{
    if (!sound || !buffer_alive())
        return false;
    const DWORD status = sound->GetStatus();
    DWORD cursor = 0;
    sound->GetCurrentPosition(&cursor);
    if (!(status & dsound::DSBSTATUS_PLAYING))
        cursor = 0;
    if (!ring_ || !(status & dsound::DSBSTATUS_PLAYING))
        return true;
    const DWORD free = (cursor - write_pos_) % music_ring_bytes;
    if (free < music_refill_bytes)
        return true;
    void *part1 = nullptr, *part2 = nullptr;
    DWORD bytes1 = 0, bytes2 = 0;
    if (FAILED(sound->buffer->Lock(write_pos_, free, &part1, &bytes1, &part2, &bytes2, 0)))
        return false;
    fill(static_cast<std::uint8_t*>(part1), bytes1);
    if (part2)
        fill(static_cast<std::uint8_t*>(part2), bytes2);
    sound->buffer->Unlock(part1, bytes1, part2, bytes2);
    write_pos_ = cursor;
    return true;
}

void music_stream_t::read_track(std::uint8_t* out, DWORD bytes)
{
    std::size_t got = 0;
    if (!ended_ && file_)
        got = std::fread(out, 1, bytes, file_);
    std::memset(out + got, 0, bytes - got);
}

void music_stream_t::fill(std::uint8_t* out, DWORD bytes)
{
    // Step by step, so a loop part shorter than one refill repeats as often as it must.
    while (bytes > 0) {
        if (read_pos_ >= total_) {
            read_pos_ = 0;
            if (mode_ == music_play_once) {
                ended_ = true;
            } else if (mode_ == music_intro_then_loop && loop_file_) {
                std::fclose(file_);
                file_ = loop_file_;
                loop_file_ = nullptr;
                total_ = loop_total_;
            }
            if (file_)
                std::fseek(file_, data_start, SEEK_SET);
            if (ended_ || total_ == 0) {
                ended_ = true;
                std::memset(out, 0, bytes);
                return;
            }
        }
        const DWORD chunk = std::min(bytes, total_ - read_pos_);
        read_track(out, chunk);
        read_pos_ += chunk;
        out += chunk;
        bytes -= chunk;
    }
}

void music_stream_t::close()
{
    if (file_)
        std::fclose(file_);
    if (loop_file_)
        std::fclose(loop_file_);
    file_ = loop_file_ = nullptr;
    if (sound && buffer_alive()) {
        std::lock_guard lock(music_state.lock);
        sound->Stop();
        sound->Release();
        sound = nullptr;
    }
    music_state.playing = false;
}

} // namespace orvane
