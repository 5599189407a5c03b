// What the small orders of visibility, release and markers push. Orders that only show
// something answer the chain they were given, so the unit's next order starts beside them;
// the others answer their last node.
#include "battle/act/suborders/discard_orders.h"
#include "battle/act/playback/play_context.h"
#include "battle/act/orders/scope_orders.h"
#include "battle/act/orders/value_orders.h"
#include "battle/act/orders/vital_orders.h"

namespace orvane::battle::act {

command_chain_ptr on_enemy_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    if (!context->warp_batch_open || !context->stopper)
        return chain;
    // The stopper holds the main container and now also ends the enemy's chain; the batch keeps
    // a stopper for that chain's end in its place.
    const presentation_command_ptr stopper = std::move(context->stopper);
    context->stopper = nullptr;
    presentation.main_container()->push(stopper);
    command_chain_ptr node = chain->push(stopper);
    context->stopper = presentation.make_stopper_for(node);
    return node;
}

command_chain_ptr discard_t::push_discard(presentation_t& presentation, const command_chain_ptr& chain) const
{
    return chain->push(presentation.release_all(held));
}

command_chain_ptr discard_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    return push_discard(presentation, chain);
}

command_chain_ptr waited_discard_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    // Written so that a NaN delay also releases at once.
    if (delay > 0.0)
        chain = chain->push(presentation.wait(delay));
    return push_discard(presentation, chain);
}

command_chain_ptr scope_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    chain->push(presentation.scope(serial, token, flag != 0));
    return chain;
}

fade_request_t show_hide_t::fade_request() const
{
    return {token, shown != 0, second != 0, mode};
}

command_chain_ptr hide_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    chain->push(presentation.hide(serial, fade_request()));
    return chain;
}

command_chain_ptr show_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    chain->push(presentation.show(serial, fade_request()));
    return chain;
}

command_chain_ptr hides_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    for (const entry_t& entry : entries) {
        if (!entry.reference.expired())
            chain->push(presentation.hide_actors({entry.unit_id}, {entry.reference, mode != 0, false, -1}));
    }
    return chain;
}

command_chain_ptr marker_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    return chain->push(presentation.marker(std::vector<std::uint32_t>(marked.begin(), marked.end())));
}

command_chain_ptr marker_blind_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    return chain->push(presentation.marker_blind(blind != 0));
}

command_chain_ptr upd_marker_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    if (set_mask != 0)
        chain = chain->push(presentation.set_marker_mask(std::int32_t(visibility)));
    return chain->push(presentation.update_radar(0, detection));
}

} // namespace orvane::battle::act
