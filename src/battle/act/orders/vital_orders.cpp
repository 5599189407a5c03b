#include "battle/act/orders/vital_orders.h"

#include "battle/act/playback/play_context.h"
#include "battle/act/action/pop_amount.h"
#include "battle/act/action/speech.h"

namespace orvane::battle::act {

command_chain_ptr change_hp_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    const command_chain_ptr start = after_delay(presentation, chain, delay);
    if (is_player)
        start->push(presentation.set_pc_hp(new_hp, max_hp));
    else if (is_valet)
        start->push(presentation.set_valet_hp(serial, new_hp, max_hp));
    start->push(presentation.footer_hp(serial, new_hp, max_hp, pinch));
    if (pop_up) {
        hp_values_t record(old_hp, new_hp, max_hp, change, pinch);
        record.changed = changed;
        if (const std::int32_t amount = pop_amount(record))
            start->push(presentation.pop_number_at(area, serial, amount, change < 0.0));
    }
    return chain;
}

command_chain_ptr pop_hp_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    after_delay(presentation, chain, delay)->push(presentation.pop_number_at(area, serial, amount, damage));
    return chain;
}

command_chain_ptr change_tp_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    chain->push(presentation.set_pc_tp(serial, value, maximum, flag != 0));
    return chain;
}

command_chain_ptr mirror_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    constexpr std::int32_t mirror_effect = 46;
    constexpr double mirror_seconds = 0.5;
    if (context)
        context->reset_busy_run(serial);
    chain->push(presentation.sound("ef906", 1.0f));
    chain->push(presentation.play_unit_effects_default(mirror_effect, area, serial, area));
    return chain->push(presentation.wait(mirror_seconds));
}

command_chain_ptr speak_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    chain->push(presentation.speak_voices(speech_of(requests), {}));
    return chain;
}

} // namespace orvane::battle::act
