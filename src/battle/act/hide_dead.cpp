#include "battle/act/hide_dead.h"

namespace orvane::battle::act {

command_chain_ptr hide_dead(presentation_t& /*presentation*/, command_chain_ptr prev, const dead_unit_t& /*dead*/)
{
    return prev;
}

} // namespace orvane::battle::act
