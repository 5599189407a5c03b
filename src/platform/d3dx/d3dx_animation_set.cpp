#include "platform/d3dx/d3dx_animation_set.h"

#include "platform/d3dx/d3dx_quaternion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using orvane::platform::d3dx::animation_keys_t;

namespace {

template <typename Key>
double last_time(const std::vector<Key>& keys)
{
    return keys.empty() ? 0.0 : keys.back().Time;
}

// The two keys around `ticks` and how far between them; keys are in time order.
template <typename Key>
std::pair<const Key*, const Key*> around(const std::vector<Key>& keys, double ticks, float& fraction)
{
    fraction = 0.0f;
    const auto after = std::upper_bound(keys.begin(), keys.end(), ticks,
                                        [](double t, const Key& key) { return t < key.Time; });
    if (after == keys.begin())
        return {&keys.front(), &keys.front()};
    if (after == keys.end())
        return {&keys.back(), &keys.back()};
    const Key* before = &*(after - 1);
    const double span = after->Time - before->Time;
    if (span > 0)
        fraction = static_cast<float>((ticks - before->Time) / span);
    return {before, &*after};
}

D3DXVECTOR3 sample(const std::vector<D3DXKEY_VECTOR3>& keys, double ticks, const D3DXVECTOR3& fallback)
{
    if (keys.empty())
        return fallback;
    float t;
    const auto [a, b] = around(keys, ticks, t);
    return a->Value + (b->Value - a->Value) * t;
}

} // namespace

ID3DXKeyframedAnimationSet::ID3DXKeyframedAnimationSet(std::string name, double ticks_per_second,
                                                       D3DXPLAYBACK_TYPE playback,
                                                       std::vector<animation_keys_t> animations,
                                                       std::vector<D3DXKEY_CALLBACK> callbacks)
    : name_(std::move(name)),
      ticks_per_second_(ticks_per_second > 0 ? ticks_per_second : 4800),
      playback_(playback),
      animations_(std::move(animations)),
      callbacks_(std::move(callbacks))
{
    double last = 0;
    for (const animation_keys_t& animation : animations_)
        last = std::max({last, last_time(animation.scale), last_time(animation.rotation),
                         last_time(animation.translation)});
    period_ = last / ticks_per_second_;
}

double ID3DXKeyframedAnimationSet::GetPeriodicPosition(double position) const
{
    if (period_ <= 0)
        return 0;
    switch (playback_) {
    case D3DXPLAY_ONCE: return std::clamp(position, 0.0, period_);
    case D3DXPLAY_PINGPONG: {
        double p = std::fmod(position, 2 * period_);
        if (p < 0)
            p += 2 * period_;
        return p > period_ ? 2 * period_ - p : p;
    }
    default: {
        double p = std::fmod(position, period_);
        if (p < 0)
            p += period_;
        return p;
    }
    }
}

HRESULT ID3DXKeyframedAnimationSet::GetAnimationNameByIndex(UINT index, const char** name) const
{
    if (index >= animations_.size() || !name)
        return D3DERR_INVALIDCALL;
    *name = animations_[index].name.c_str();
    return S_OK;
}

HRESULT ID3DXKeyframedAnimationSet::GetAnimationIndexByName(const char* name, UINT* index) const
{
    if (!name || !index)
        return D3DERR_INVALIDCALL;
    for (UINT i = 0; i < animations_.size(); ++i)
        if (animations_[i].name == name) {
            *index = i;
            return S_OK;
        }
    return D3DERR_NOTFOUND;
}

HRESULT ID3DXKeyframedAnimationSet::GetSRT(double periodic_position, UINT animation, D3DXVECTOR3* scale,
                                           D3DXQUATERNION* rotation, D3DXVECTOR3* translation) const
{
    if (animation >= animations_.size() || !scale || !rotation || !translation)
        return D3DERR_INVALIDCALL;
    const animation_keys_t& keys = animations_[animation];
    const double ticks = periodic_position * ticks_per_second_;
    *scale = sample(keys.scale, ticks, {1, 1, 1});
    *translation = sample(keys.translation, ticks, {0, 0, 0});
    if (keys.rotation.empty()) {
        *rotation = {0, 0, 0, 1};
    } else {
        float t;
        const auto [a, b] = around(keys.rotation, ticks, t);
        D3DXQuaternionSlerp(rotation, &a->Value, &b->Value, t);
    }
    return S_OK;
}

HRESULT ID3DXKeyframedAnimationSet::GetCallbackKeys(D3DXKEY_CALLBACK* keys) const
{
    if (!keys)
        return D3DERR_INVALIDCALL;
    std::copy(callbacks_.begin(), callbacks_.end(), keys);
    return S_OK;
}

HRESULT D3DXCreateCompressedAnimationSet(const char* name, double ticks_per_second, D3DXPLAYBACK_TYPE playback,
                                         const ID3DXKeyframedAnimationSet* source, UINT callback_count,
                                         const D3DXKEY_CALLBACK* callbacks, ID3DXKeyframedAnimationSet** out)
{
    if (!out || !name || !source || (callback_count && !callbacks))
        return D3DERR_INVALIDCALL;
    std::vector<D3DXKEY_CALLBACK> keys(callbacks, callbacks + callback_count);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const D3DXKEY_CALLBACK& a, const D3DXKEY_CALLBACK& b) { return a.Time < b.Time; });
    *out = new ID3DXKeyframedAnimationSet(name, ticks_per_second, playback, source->animations(), std::move(keys));
    return S_OK;
}
