#pragma once
// Holds the battle's one floor: the owner and the three views through which the floor's
// queries are made.
#include "battle/stratum/stratum.h"

#include <array>

namespace orvane::stratum {

class floor_holder_t {
public:
    // False, changing nothing, when a floor exists; false with no floor stored when building
    // it throws (a failed layout, an empty layout function).
    bool create(core::has_3d_t* layer, core::core_t* core, const layout_function_t& layout);
    // The floor of a layout mode and floor key (choose_floor_layout); `seeds` are read only.
    bool create_floor(const Xorshift::xorshift128_t& seeds, core::has_3d_t* layer, core::core_t* core, std::int32_t mode,
                      std::uint32_t key, floor_size_t* size_out = nullptr);
    void release();

    stratum_t* floor() const { return owner_.get(); }
    const std::array<stratum_t*, 3>& views() const { return views_; }

private:
    std::unique_ptr<stratum_t> owner_;
    std::array<stratum_t*, 3> views_{};
};

} // namespace orvane::stratum
