#include "battle/stratum/floor_holder.h"

namespace orvane::stratum {

bool floor_holder_t::create(core::has_3d_t* layer, core::core_t* core, const layout_function_t& layout)
{
    if (owner_)
        return false;
    try {
        owner_ = std::make_unique<stratum_t>(layer, core, layout);
    } catch (...) {
        return false;
    }
    views_.fill(owner_.get());
    return true;
}

bool floor_holder_t::create_floor(const Xorshift::xorshift128_t& seeds, core::has_3d_t* layer, core::core_t* core,
                                  std::int32_t mode, std::uint32_t key, floor_size_t* size_out)
{
    return create(layer, core, choose_floor_layout(seeds, mode, key, size_out));
}

void floor_holder_t::release()
{
    views_.fill(nullptr);
    owner_.reset();
}

} // namespace orvane::stratum
