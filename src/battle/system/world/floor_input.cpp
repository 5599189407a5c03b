// The battle's questions to its floor controller.
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "foundation/settings/settings.h"

namespace orvane::battle {

namespace {

constexpr double normal_speed = 1.0;
constexpr double fast_speed = 5.0;

} // namespace

double system_t::fast_forward_factor() const
{
    if (settings.btl_skip_enable != 0)
        return fast_speed;
    const std::shared_ptr<floor_controller_t> floor = controller.lock();
    if (floor && (floor->is_ready() || floor->can_accept())) {
        held_fast_forward.reset();
        return normal_speed;
    }
    return fast_speed;
}

bool system_t::floor_input_ready() const
{
    const std::shared_ptr<floor_controller_t> floor = controller.lock();
    return floor && floor->can_accept();
}

bool system_t::has_repeat_request() const
{
    const std::shared_ptr<floor_controller_t> floor = controller.lock();
    return floor && floor->holds_repeat_request();
}

bool system_t::has_player()
{
    return !player_cache.expired() || get_player_unit(*this) != nullptr;
}

} // namespace orvane::battle
