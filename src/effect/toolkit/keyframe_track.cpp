#include "effect/toolkit/keyframe_track.h"

namespace {

template <typename Combine>
EffectCameraKey combined(const EffectCameraKey& left, Combine combine)
{
    EffectCameraKey result = left;
    for (std::size_t i = 0; i < result.values.size(); ++i)
        result.values[i] = combine(i);
    return result;
}

EffectCameraKey between(const EffectCameraKey& from, const EffectCameraKey& to, float u)
{
    return from + (to - from) * u;
}

} // namespace

EffectCameraKey EffectCameraKey::operator*(float s) const
{
    return combined(*this, [&](std::size_t i) { return values[i] * s; });
}

EffectCameraKey EffectCameraKey::operator+(const EffectCameraKey& other) const
{
    return combined(*this, [&](std::size_t i) { return values[i] + other.values[i]; });
}

EffectCameraKey EffectCameraKey::operator-(const EffectCameraKey& other) const
{
    return combined(*this, [&](std::size_t i) { return values[i] - other.values[i]; });
}

void SKeyTrack::clear()
{
    keys.clear();
    extra.clear();
    times.clear();
    total = 0.0;
}

EffectCameraKey& SampleTrack(const SKeyTrack& track, EffectCameraKey& out, double t)
{
    const auto& keys = track.keys;
    if (keys.empty())
        return out;
    if (t >= 1.0 || track.total == 0.0)
        return out = keys.back();
    if (t <= 0.0 || keys.size() == 1)
        return out = keys.front();
    if (keys.size() == 2)
        return out = between(keys[0], keys[1], float(t));
    const auto& times = track.times;
    for (std::size_t i = 0; i + 1 < keys.size() && i + 1 < times.size(); ++i)
        if (times[i] <= t && t < times[i + 1])
            return out = between(keys[i], keys[i + 1], float((t - times[i]) / (times[i + 1] - times[i])));
    return out = keys.back();
}
