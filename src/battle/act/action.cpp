#include "battle/act/action.h"

namespace orvane::battle::act {

action_t::action_t(user_t&& user, const info::skillinf_t& own_row, const info::skillinf_t* presentation_row,
                   std::uint8_t option_bits, std::shared_ptr<void> warp)
    : user_id(user.serial), user_box(user.first_area), own_row(own_row), presentation_row(presentation_row),
      option_bits(option_bits), user(std::move(user)), warp(std::move(warp)), target_box(user_box)
{
}

} // namespace orvane::battle::act
