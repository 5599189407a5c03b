#include "device/sound/music.h"

#include "device/sound/direct_sound.h"
#include "device/sound/music_stream.h"
#include "device/sound/volume.h"
#include "foundation/settings/settings.h"
#include "platform/sys/clock.h"
#include "platform/sys/event.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <strings.h>
#include <thread>

namespace orvane {

music_state_t music_state;

namespace {

class music_window_t {
public:
    explicit music_window_t(timer_host* timers) : timers_(timers) {}
    virtual ~music_window_t() = default;
    virtual std::intptr_t proc(std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam) = 0;

protected:
    void end_fade()
    {
        music_state.fadeStep = 0.0f;
        if (timers_)
            timers_->kill_timer(music_fade_timer);
    }
    timer_host* timers_;
};

// Streams WAV tracks on a thread of its own. Stopping clears `playing`, wakes the thread and
// joins it: the thread owns its track's path and its buffer until it ends.
class stream_window_t final : public music_window_t {
public:
    using music_window_t::music_window_t;
    ~stream_window_t() override { stop_thread(); }

    std::intptr_t proc(std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam) override
    {
        auto& m = music_state;
        switch (message) {
        case music_message_play: {
            const char* path = reinterpret_cast<const char*>(lparam);
            if (!m.musicEnabled || !path)
                return 0;
            if (m.playing && strcasecmp(path, m.currentName.c_str()) == 0)
                return 0;
            stop_thread();
            m.mode = int(wparam);
            start_thread(path, m.mode);
            return 0;
        }
        case music_message_stop:
            stop_thread();
            m.playing = false;
            m.paused = false;
            m.startTime = 0;
            return 0;
        case music_message_pause: {
            std::lock_guard lock(m.lock);
            const bool pause = wparam != 0;
            if (m.playing && pause != m.paused && stream_ && stream_->sound) {
                if (pause)
                    stream_->sound->Stop();
                else
                    stream_->sound->Play(stream_->looping);
            }
            m.paused = pause;
            if (m.startTime == 0)
                m.startTime = platform::sys::tick_count_ms();
            return 0;
        }
        case music_message_volume: {
            std::lock_guard lock(m.lock);
            m.currentVolume = std::int32_t(wparam);
            if (stream_ && stream_->sound) {
                const auto heard = std::min<std::int32_t>(std::int32_t(wparam), m.volumeCap);
                stream_->sound->SetVolume(linear_to_attenuation(double(heard) / 10000.0));
            }
            return 0;
        }
        case music_message_position:
            return m.playing && !m.paused ? std::intptr_t(platform::sys::tick_count_ms() - m.startTime) : 0;
        case music_message_timer: {
            m.fadeValue += m.fadeStep;
            auto v = std::int32_t(std::trunc(m.fadeValue));
            v = m.fadeStep >= 0.0f ? std::min(v, m.targetVolume) : std::max(v, m.targetVolume);
            m.currentVolume = v;
            proc(music_message_volume, std::uintptr_t(v), 0);
            if (m.currentVolume == m.targetVolume)
                end_fade();
            return 0;
        }
        default:
            return 0;
        }
    }

private:
    void start_thread(std::string path, int mode)
    {
        wake_.reset();
        auto stream = std::make_shared<music_stream_t>();
        {
            std::lock_guard lock(music_state.lock);
            stream_ = stream;
        }
        thread_ = std::thread([this, stream, path = std::move(path), mode] {
            if (stream->open(path, mode)) {
                while (music_state.playing && stream->step())
                    wake_.wait(100);
            }
            stream->close();
        });
    }

    void stop_thread()
    {
        if (!thread_.joinable())
            return;
        music_state.playing = false;
        wake_.set();
        thread_.join();
        std::lock_guard lock(music_state.lock);
        stream_.reset();
    }

    std::thread thread_;
    std::shared_ptr<music_stream_t> stream_;
    platform::sys::event_t wake_{true};
};

// CD audio has no counterpart here: no drive holds an audio CD, so play requests scan again,
// find none and are ignored, and there is no mixer line to set.
class cd_window_t final : public music_window_t {
public:
    explicit cd_window_t(timer_host* timers) : music_window_t(timers)
    {
        music_state.musicEnabled = true;
        music_state.playing = false;
        music_state.targetVolume = music_state.currentVolume = 10000;
    }

    std::intptr_t proc(std::uint32_t message, std::uintptr_t wparam, std::intptr_t) override
    {
        auto& m = music_state;
        switch (message) {
        case music_message_play:
            if (m.musicEnabled)
                requested_mode_ = int(wparam);
            return 0; // no drive with an audio CD
        case music_message_stop:
            if (!m.musicEnabled)
                return 0;
            m.startTime = 0;
            return 1;
        case music_message_pause:
            if ((wparam != 0) != m.paused) {
                m.paused = wparam != 0;
                if (!m.paused) {
                    m.playing = false;
                    proc(music_message_play, std::uintptr_t(requested_mode_), 0);
                }
            }
            return 0;
        case music_message_volume:
            m.currentVolume = std::int32_t(wparam);
            return 0;
        case music_message_timer: {
            m.fadeValue += m.fadeStep;
            const auto v = std::min<std::uint32_t>(std::uint32_t(std::max(0.0f, m.fadeValue)), 10000);
            proc(music_message_volume, v, 0);
            if (m.currentVolume == 0 || m.currentVolume == 10000 || m.currentVolume == m.targetVolume)
                end_fade();
            return 0;
        }
        default:
            return 0;
        }
    }

private:
    int requested_mode_ = 0;
};

std::unique_ptr<music_window_t> music_window;

void fade_timer_proc(std::uint32_t) { send_music_message(music_message_timer, music_fade_timer, 0); }

timer_host* music_timers = nullptr;

} // namespace

bool create_music_window(timer_host* timers)
{
    if (music_window) {
        stop_music();
        fade_music(0, 1);
        destroy_music_window();
    }
    music_state.musicEnabled = false;
    switch (settings.music_device) {
    case 1:
        if (!sound_device || !sound_device->device)
            return false;
        music_timers = timers;
        music_window = std::make_unique<stream_window_t>(timers);
        music_state.musicEnabled = true;
        music_state.playing = false;
        music_state.targetVolume = music_state.currentVolume = 10000;
        send_music_message(music_message_volume, 10000, 0);
        return true;
    case 2:
        music_timers = timers;
        music_window = std::make_unique<cd_window_t>(timers);
        return true;
    default:
        return false;
    }
}

void destroy_music_window()
{
    if (!music_window)
        return;
    if (music_timers)
        music_timers->kill_timer(music_fade_timer);
    music_timers = nullptr;
    music_window.reset();
    music_state.playing = false;
    music_state.musicEnabled = false;
}

bool music_window_exists() { return music_window != nullptr; }

std::intptr_t send_music_message(std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam)
{
    return music_window ? music_window->proc(message, wparam, lparam) : 0;
}

void stop_music()
{
    if (!music_window)
        return;
    music_state.fadeStep = 0.0f;
    if (music_timers)
        music_timers->kill_timer(music_fade_timer);
    send_music_message(music_message_stop, 0, 0);
    send_music_message(music_message_volume, std::uintptr_t(music_state.targetVolume), 0);
}

void pause_music(bool pause)
{
    if (music_window)
        send_music_message(music_message_pause, pause ? 1 : 0, 0);
}

void fade_music(std::uint32_t durationMs, std::int32_t target)
{
    if (!music_window || !music_state.musicEnabled)
        return;
    music_state.targetVolume = target;
    const std::uint32_t steps = std::max<std::uint32_t>(durationMs / 50, 1);
    music_state.fadeStep = float(target - music_state.currentVolume) / float(steps);
    music_state.fadeValue = float(music_state.currentVolume);
    if (music_timers)
        music_timers->set_timer(music_fade_timer, 50, fade_timer_proc);
}

} // namespace orvane
