#include "scene/puppet/appearance.h"

#include <algorithm>
#include <cmath>

namespace orvane::puppet {

namespace {

// Calls `use` with each live finite value, erasing the expired entries; true when any was live.
template <class T, class Use>
bool for_each_live(std::vector<std::weak_ptr<T>>& values, Use&& use)
{
    bool any = false;
    std::erase_if(values, [&](const std::weak_ptr<T>& entry) {
        const std::shared_ptr<T> value = entry.lock();
        if (!value)
            return true;
        if (use(*value))
            any = true;
        return false;
    });
    return any;
}

bool finite(float value) { return std::isfinite(value); }
bool finite(double value) { return std::isfinite(value); }
bool finite(const colour_request_t& value)
{
    return std::all_of(value.begin(), value.end(), [](float channel) { return !std::isnan(channel); });
}

std::uint32_t channel_byte(float value)
{
    if (value >= 1.0f)
        return 255;
    if (value <= 0.0f)
        return 0;
    return std::uint32_t(value * 255.0 + 0.5);
}

template <class T, class Combine>
T combine(std::unique_ptr<value_list_t<T>>& list, T neutral, Combine&& fold)
{
    if (!list)
        return neutral;
    T result = neutral;
    bool first = true;
    for_each_live(list->values, [&](const T& value) {
        if (!finite(value))
            return false;
        result = first ? value : fold(result, value);
        first = false;
        return true;
    });
    if (list->values.empty())
        list.reset();
    return result;
}

} // namespace

void next_revision(std::int32_t& revision)
{
    revision = std::int32_t(std::uint32_t(revision) + 1);
    if (revision == 0)
        revision = 1;
}

std::uint32_t combine_colour(std::unique_ptr<value_list_t<colour_request_t>>& list)
{
    const colour_request_t white{1, 1, 1, 1};
    const colour_request_t c = combine(list, white, [](const colour_request_t& a, const colour_request_t& b) {
        return colour_request_t{std::min(a[0], b[0]), std::min(a[1], b[1]), std::min(a[2], b[2]), a[3] * b[3]};
    });
    return channel_byte(c[3]) << 24 | channel_byte(c[0]) << 16 | channel_byte(c[1]) << 8 | channel_byte(c[2]);
}

float combine_brightness(std::unique_ptr<value_list_t<float>>& list)
{
    return combine(list, 1.0f, [](float a, float b) { return a * b; });
}

float combine_opacity(std::unique_ptr<value_list_t<double>>& list)
{
    return float(combine(list, 1.0, [](double a, double b) { return a * b; }));
}

bool pull_toward_camera(const D3DXVECTOR3& eye, float point[3], float& factor, float distance)
{
    if (distance == 0)
        return false;
    const D3DXVECTOR3 to_point(point[0] - eye.x, point[1] - eye.y, point[2] - eye.z);
    const float length = D3DXVec3Length(&to_point);
    if (!(length > 0))
        return false;
    const float nearest = std::min(length, 5.0f);
    const float kept = std::max(nearest, length - distance);
    if (!(kept > 0))
        return false;
    const float ratio = kept / length;
    factor *= ratio;
    point[0] = eye.x + to_point.x * ratio;
    point[1] = eye.y + to_point.y * ratio;
    point[2] = eye.z + to_point.z * ratio;
    return true;
}

} // namespace orvane::puppet
