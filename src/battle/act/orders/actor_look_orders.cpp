#include "battle/act/orders/life_orders.h"

#include <limits>

namespace orvane::battle::act {

namespace {

constexpr std::int32_t transformation_effects[] = {40, 41, 42, 43};
constexpr float transformation_volume = 1.0f;
constexpr double before_new_look = 0.5;
constexpr double after_new_look = 0.3;

// The footer's text, or its HP values when it has no text.
presentation_command_ptr footer_command(presentation_t& presentation, std::int32_t unit, const footer_value_t& footer)
{
    if (footer.text.empty())
        return presentation.footer_hp(unit, footer.hp, footer.max_hp, footer.pinch);
    return presentation.footer(unit, footer.text);
}

} // namespace

command_chain_ptr modify_actor_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    const actor_look_t look{kind, scale, hiding, marker};
    const bool seen = !quiet && (force || !presentation.is_actor_shown(serial));
    if (!seen) {
        chain->push(presentation.modify_actor(serial, look))->push(footer_command(presentation, serial, footer));
        return chain;
    }
    // A fast change keeps its waits in order, each as short as a wait can be.
    const auto pause = [this](double seconds) { return fast ? std::numeric_limits<double>::min() : seconds; };
    const std::vector<unit_effect_target_t> targets{{serial, area}, {serial, area}};
    command_chain_ptr tail = chain;
    for (const std::int32_t effect : transformation_effects)
        tail = tail->push(presentation.play_unit_effects(effect, area, targets));
    tail = tail->push(presentation.sound("sc112", transformation_volume));
    tail = tail->push(presentation.wait(pause(before_new_look)));
    tail = tail->push(presentation.modify_actor(serial, look));
    tail = tail->push(footer_command(presentation, serial, footer));
    tail->push(presentation.wait(pause(after_new_look)));
    return chain;
}

command_chain_ptr actor_condition_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    chain->push(presentation.actor_condition(serial, condition_ids, auras));
    return chain;
}

command_chain_ptr change_aura_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    chain->push(presentation.change_aura(serial, aura.second, aura.first, on));
    return chain;
}

command_chain_ptr end_hug_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    return chain->push(presentation.put_on_cell(serial, {x, y}))
        ->push(presentation.set_direction(serial, facing))
        ->push(presentation.end_hug(serial));
}

} // namespace orvane::battle::act
