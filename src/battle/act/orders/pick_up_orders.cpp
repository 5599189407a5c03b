#include "battle/act/orders/pick_up_orders.h"

#include "battle/act/action/speech.h"

namespace orvane::battle::act {

command_chain_ptr pop_item_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    chain->push(presentation.pop_kind(item_id, {left, top}, flag != 0));
    return chain;
}

command_chain_ptr se_speak_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    if (!sound.empty())
        chain->push(presentation.sound(string_t(std::string_view(sound)), 1.0f));
    if (!requests.empty())
        chain->push(presentation.speak_voices(speech_of(requests), {}));
    return chain;
}

void burn_item_so::play_at(presentation_t& presentation, const command_chain_ptr& node)
{
    node->push(presentation.pop_kind(item_id, {x, y}, holder != 0));
}

} // namespace orvane::battle::act
