#include "interface/hud/overlays/released_sounds.h"

#include "core/ports.h"
#include "device/sound/direct_sound.h"
#include "platform/sys/timer_table.h"

#include <algorithm>
#include <cmath>
#include <list>

namespace orvane::Interface {

namespace {

constexpr std::uint32_t fade_interval_ms = 100;
constexpr DWORD status_playing = 0x1;
constexpr double gain_step = 0.1;

using group_t = std::vector<DSSound*>;

// Without a sound device its buffers are gone with it: nothing is left to release.
void release_all(group_t& group)
{
    if (sound_device)
        for (DSSound* sound : group)
            if (sound)
                sound->Release();
    group.clear();
}

struct released_list_t {
    // The timer table this list's destructor reaches is made first, so it goes after the list.
    released_list_t() { platform::sys::main_thread_timers(); }

    std::list<group_t> groups;
    std::uint32_t timer = 0;
    bool live = true;

    void kill_timer()
    {
        if (timer != 0)
            platform::sys::main_thread_timers().kill_timer(timer);
        timer = 0;
    }
    void clear()
    {
        kill_timer();
        for (group_t& group : groups)
            release_all(group);
        groups.clear();
    }
    ~released_list_t()
    {
        live = false;
        clear();
    }
};

released_list_t& released()
{
    static released_list_t list;
    return list;
}

double gain_of(std::int32_t volume)
{
    if (volume <= -10000)
        return 0.0;
    if (volume >= 0)
        return 1.0;
    return std::clamp(std::pow(10.0, double(volume) / 100.0 / 33.2), 0.0, 1.0);
}

// Whether the sound still fades; a finished one has been released.
bool fade_one(DSSound*& sound)
{
    if (!sound || (sound->GetStatus() & status_playing) == 0) {
        if (sound)
            sound->Release();
        return false;
    }
    const std::int32_t volume = faded_volume(sound->volume);
    if (volume == fade_stops_sound) {
        sound->Stop();
        sound->Release();
        return false;
    }
    sound->SetVolume(volume);
    return true;
}

} // namespace

std::int32_t faded_volume(std::int32_t volume)
{
    const double gain = gain_of(volume) - gain_step;
    if (gain <= 0.0)
        return fade_stops_sound;
    if (gain >= 1.0)
        return 0;
    return std::int32_t(std::clamp(std::trunc(std::log10(gain) * 3320.0000000000005), -10000.0, 0.0));
}

void release_sounds(std::vector<DSSound*> sounds)
{
    released_list_t& list = released();
    if (list.live && !core::shell_port().window_closing()) {
        list.groups.push_back(std::move(sounds));
        if (list.timer == 0)
            list.timer = platform::sys::main_thread_timers().set_timer(
                fade_interval_ms, [](std::uint32_t) { fade_released_sounds(); }, platform::sys::timer_clock_ms());
        return;
    }
    release_all(sounds);
}

void fade_released_sounds()
{
    released_list_t& list = released();
    if (!sound_device) {
        list.clear();
        return;
    }
    for (auto group = list.groups.begin(); group != list.groups.end();) {
        std::erase_if(*group, [](DSSound*& sound) { return !fade_one(sound); });
        group = group->empty() ? list.groups.erase(group) : std::next(group);
    }
    if (list.groups.empty())
        list.kill_timer();
}

std::uint32_t released_sounds_timer()
{
    return released().timer;
}

std::size_t released_sound_groups()
{
    return released().groups.size();
}

std::size_t released_sound_count()
{
    std::size_t count = 0;
    for (const group_t& group : released().groups)
        count += group.size();
    return count;
}

void reset_released_sounds()
{
    released().clear();
}

} // namespace orvane::Interface
