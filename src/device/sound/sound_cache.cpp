#include "device/sound/sound_cache.h"

#include "device/sound/volume.h"
#include "foundation/log/log.h"
#include "foundation/runtime/clock.h"
#include "foundation/settings/settings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <unordered_map>

namespace orvane::sound {

namespace dsound = platform::dsound;

namespace {

constexpr float not_computed = std::numeric_limits<float>::quiet_NaN();

struct cache_entry {
    double last_use = 0.0;
    buffer_ptr buffer;
};

struct cache_t {
    std::mutex lock;
    std::unordered_map<string_t, cache_entry> entries;
};

cache_t& cache()
{
    static cache_t instance;
    return instance;
}

voice_volume_query& voice_query()
{
    static voice_volume_query query;
    return query;
}

// Call under the cache lock.
void evict_least_recent(cache_t& c)
{
    auto oldest = c.entries.begin();
    for (auto it = c.entries.begin(); it != c.entries.end(); ++it)
        if (it->second.last_use < oldest->second.last_use)
            oldest = it;
    c.entries.erase(oldest);
}

float effective_factor(buffer_t& buffer, float factor)
{
    buffer.requestedFactor = factor;
    if (factor <= 0.0f || buffer.name.empty())
        return 0.0f;
    if (buffer.kind == kind_sound_effect)
        return scale_sound_attenuation(se_level) <= 0 ? 0.0f : factor;
    if (buffer.kind == kind_voice) {
        if (scale_sound_attenuation(voice_level) <= 0)
            return 0.0f;
        const std::int32_t percent = GetVoiceVolume(buffer.name.chars(), buffer.remember != 0);
        return percent <= 0 ? 0.0f : factor * float(percent) / 100.0f;
    }
    return 0.0f;
}

// A buffer played at `gain` of its channel's level plays at that share of it.
std::int32_t gain_percentage(float gain)
{
    return std::int32_t(std::lround(std::clamp(gain, 0.0f, 1.0f) * 100.0f));
}

DSSound* make_instance(const buffer_t& buffer, float pan, LONG attenuation, float gain)
{
    if (!sound_device)
        return nullptr;
    const DWORD flags = pan == 0.0f ? dsound::DSBCAPS_CTRLVOLUME : dsound::DSBCAPS_CTRLVOLUME | dsound::DSBCAPS_CTRLPAN;
    DSSound* instance = nullptr;
    if (FAILED(sound_device->CreateBuffer(&instance, flags, &buffer.format, buffer.data.data(), buffer.length)))
        return nullptr;
    if (pan != 0.0f)
        instance->buffer->SetPan(pan_to_dsound(pan));
    instance->SetVolume(gain == 1.0f ? attenuation : scale_attenuation(attenuation, gain));
    set_sound_share(*instance, buffer.kind, gain_percentage(gain));
    return instance;
}

bool start_instance(DSSound* instance, std::vector<DSSound*>* collect)
{
    if (!collect)
        return SUCCEEDED(instance->PlayAndRelease());
    if (FAILED(instance->Play(false))) {
        instance->Release();
        return false;
    }
    collect->push_back(instance);
    return true;
}

} // namespace

void set_sound_share(DSSound& sound, std::int32_t kind, std::int32_t percentage)
{
    sound.userWord1 = DWORD(kind);
    sound.userWord2 = DWORD(percentage);
}

LONG pan_to_dsound(float pan)
{
    const double p = pan;
    if (p < 0.0)
        return p <= -1.0 ? -10000 : LONG(std::clamp(std::trunc(decibel_rule * std::log10(1.0 + p)), -10000.0, 0.0));
    if (p > 0.0)
        return p >= 1.0 ? 10000 : LONG(std::clamp(std::trunc(-decibel_rule * std::log10(1.0 - p)), 0.0, 10000.0));
    return 0;
}

void set_voice_volume_query(voice_volume_query query) { voice_query() = std::move(query); }

std::int32_t GetVoiceVolume(const char* name, bool remember)
{
    if (!name || !*name || *name == '*')
        return 0;
    if (voice_query())
        return voice_query()(name, remember);
    return scale_sound_attenuation(voice_level) <= 0 ? 0 : 100;
}

buffer_ptr get_sound_buffer(std::int32_t kind, const char* name, bool remember)
{
    if (!name || !*name)
        return nullptr;
    string_t key(name);
    key.to_upper();

    auto& c = cache();
    std::lock_guard lock(c.lock);
    auto& entry = c.entries[key];
    if (entry.buffer) {
        entry.last_use = query_clock();
        return entry.buffer;
    }

    auto buffer = std::make_shared<buffer_t>();
    buffer->effectiveFactor = not_computed;
    if (sound_device) {
        const float gain = kind == kind_voice && settings.voice_power ? 2.0f : 1.0f;
        // A missing file is an everyday answer here, not worth a log line.
        const std::int32_t saved_log = log_enabled;
        log_enabled = 0;
        const std::string path = resolve_sound_path(kind == kind_voice ? voice_category : sound_category, key.chars());
        buffer->length = DirectSound::DecodeWave(path.c_str(), &buffer->format, &buffer->data, 0, gain);
        log_enabled = saved_log;
        if (buffer->length == 0)
            return nullptr; // the empty entry stays; a later request tries again
    }
    buffer->name = key;
    buffer->kind = kind;
    buffer->remember = remember ? 1 : 0;
    buffer->duration = buffer->format.avgBytesPerSec != 0
                           ? double(buffer->length) / double(buffer->format.avgBytesPerSec)
                           : std::numeric_limits<double>::min();
    entry.last_use = query_clock();
    entry.buffer = buffer;
    if (c.entries.size() > sound_cache_limit)
        evict_least_recent(c);
    return buffer;
}

bool play_buffer(const buffer_ptr& buffer, float factor, float pan, std::int32_t level,
                 std::vector<DSSound*>* collect)
{
    if (!buffer || buffer->data.empty())
        return false;
    if (factor != buffer->requestedFactor)
        buffer->effectiveFactor = not_computed;
    if (std::isnan(buffer->effectiveFactor))
        buffer->effectiveFactor = effective_factor(*buffer, factor);
    const float e = buffer->effectiveFactor;
    if (e <= 0.0f)
        return false;

    const LONG attenuation = level - 10000;
    if (e <= 1.0f) {
        DSSound* instance = make_instance(*buffer, pan, attenuation, e);
        return instance && start_instance(instance, collect);
    }
    // Louder than one buffer can be: two at half the factor each.
    bool started = false;
    for (int i = 0; i < 2; ++i) {
        if (DSSound* instance = make_instance(*buffer, pan, attenuation, e * 0.5f))
            started = start_instance(instance, collect) || started;
    }
    return started;
}

buffer_ptr play_named_sound(std::int32_t kind, const char* name, bool remember, float factor, float pan)
{
    buffer_ptr buffer = get_sound_buffer(kind, name, remember);
    if (!play_buffer(buffer, factor, pan, scale_sound_attenuation(voice_level), nullptr))
        return nullptr;
    return buffer;
}

void clear_sound_cache()
{
    auto& c = cache();
    std::lock_guard lock(c.lock);
    c.entries.clear();
}

void invalidate_sound_factors()
{
    auto& c = cache();
    std::lock_guard lock(c.lock);
    for (auto& [key, entry] : c.entries) {
        if (entry.buffer) {
            entry.buffer->effectiveFactor = not_computed;
            entry.buffer->requestedFactor = 1.0f;
        }
    }
}

std::size_t sound_cache_size()
{
    auto& c = cache();
    std::lock_guard lock(c.lock);
    return c.entries.size();
}

bool sound_cache_contains(const char* name)
{
    string_t key(name);
    key.to_upper();
    auto& c = cache();
    std::lock_guard lock(c.lock);
    const auto found = c.entries.find(key);
    return found != c.entries.end() && found->second.buffer;
}

} // namespace orvane::sound

namespace orvane {

sound::buffer_ptr play_sound_by_name(const char* name, float factor, float pan, std::vector<DSSound*>* collect)
{
    if (!name)
        return nullptr;
    std::int32_t kind = sound::kind_sound_effect;
    if (*name == '*') {
        kind = sound::kind_voice;
        ++name;
    }
    const std::int32_t level = scale_sound_attenuation(se_level);
    if (factor <= 0.0f || level < 1 || !*name)
        return nullptr;
    sound::buffer_ptr buffer = sound::get_sound_buffer(kind, name, false);
    if (!sound::play_buffer(buffer, factor, pan, level, collect))
        return nullptr;
    return buffer;
}

} // namespace orvane
