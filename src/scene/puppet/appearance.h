#pragma once
// The request lists of a puppet's appearance: every requester owns its value and the node only
// observes it, so a request ends when its owner lets go. The node combines the live requests
// each frame; values that are not finite are ignored.
#include "platform/d3dx/d3dx_math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::puppet {

// A revision that moves with each addition and never reads 0.
void next_revision(std::int32_t& revision);

template <class T>
struct value_list_t {
    std::vector<std::weak_ptr<T>> values;
    std::int32_t revision = 1;
};

// A new list referring to the same values (none for none); a value list keeps its change key.
template <class List>
std::unique_ptr<List> copy_list(const std::unique_ptr<List>& list)
{
    return list ? std::make_unique<List>(*list) : nullptr;
}

// A new request of `value` in the list (made on first use), which moves the list's revision;
// the caller holds the request.
template <class T>
std::shared_ptr<T> add_request(std::unique_ptr<value_list_t<T>>& list, const T& value)
{
    if (!list)
        list = std::make_unique<value_list_t<T>>();
    auto shared = std::make_shared<T>(value);
    list->values.push_back(shared);
    next_revision(list->revision);
    return shared;
}

// Red, green, blue and alpha, each 0 to 1.
using colour_request_t = std::array<float, 4>;

// The channels' minimum and the alphas' product as ARGB; white without live requests, and the
// list goes.
std::uint32_t combine_colour(std::unique_ptr<value_list_t<colour_request_t>>& list);
// The product of the live values; 1 without, and the list goes.
float combine_brightness(std::unique_ptr<value_list_t<float>>& list);
float combine_opacity(std::unique_ptr<value_list_t<double>>& list);

// Moves `point` up to `distance` toward `eye`, never nearer than min(its distance, 5), and
// scales `factor` by the same ratio; false when it cannot move.
bool pull_toward_camera(const D3DXVECTOR3& eye, float point[3], float& factor, float distance);

} // namespace orvane::puppet
