#include "device/sound/volume_reduction.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace orvane {

namespace {

struct request_t {
    double factor;
    bool music;
    bool sound;
};

struct registry_t {
    std::mutex lock;
    std::map<std::uint32_t, request_t> requests;
    std::uint32_t last_id = 0;
    bool dirty = false;
    double music = 1.0;
    double sound = 1.0;

    // Call under the lock.
    void recompute()
    {
        if (!dirty)
            return;
        music = sound = 1.0;
        for (const auto& [id, request] : requests) {
            if (request.music)
                music = std::min(music, request.factor);
            if (request.sound)
                sound = std::min(sound, request.factor);
        }
        dirty = false;
    }
};

registry_t& registry()
{
    static registry_t instance;
    return instance;
}

} // namespace

std::uint32_t add_volume_reduction(double factor, std::uint32_t flags)
{
    if (std::isnan(factor))
        return 0;
    factor = std::clamp(factor, 0.0, 1.0);
    auto& r = registry();
    std::lock_guard guard(r.lock);
    if (++r.last_id == 0)
        ++r.last_id;
    r.requests[r.last_id] = {factor, (flags & reduce_music) != 0, (flags & reduce_sound) != 0};
    if (factor < 1.0)
        r.dirty = true;
    return r.last_id;
}

void remove_volume_reduction(std::uint32_t id)
{
    if (id == 0)
        return;
    auto& r = registry();
    std::lock_guard guard(r.lock);
    r.requests.erase(id);
    r.dirty = true;
}

void set_volume_reduction(std::uint32_t id, double factor)
{
    if (id == 0 || std::isnan(factor))
        return;
    factor = std::clamp(factor, 0.0, 1.0);
    auto& r = registry();
    std::lock_guard guard(r.lock);
    const auto found = r.requests.find(id);
    if (found == r.requests.end() || found->second.factor == factor)
        return;
    found->second.factor = factor;
    r.dirty = true;
}

volume_reduction_state current_volume_reduction()
{
    auto& r = registry();
    std::lock_guard guard(r.lock);
    r.recompute();
    return {r.music < 1.0, r.sound < 1.0};
}

double music_factor()
{
    auto& r = registry();
    std::lock_guard guard(r.lock);
    r.recompute();
    return r.music;
}

double sound_factor()
{
    auto& r = registry();
    std::lock_guard guard(r.lock);
    r.recompute();
    return r.sound;
}

} // namespace orvane
