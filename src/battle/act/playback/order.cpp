#include "battle/act/playback/order.h"

#include "battle/act/playback/play_context.h"
#include "battle/unit/object.h"
#include "battle/unit/unit.h"

namespace orvane::battle::act {

std::int32_t move_pace = 0;

namespace {

// `context` is set only while `apply` runs, also when it throws.
class context_scope_t {
public:
    context_scope_t(play_context_t*& slot, play_context_t& context) : slot_(slot) { slot_ = &context; }
    ~context_scope_t() { slot_ = nullptr; }
    context_scope_t(const context_scope_t&) = delete;
    context_scope_t& operator=(const context_scope_t&) = delete;

private:
    play_context_t*& slot_;
};

} // namespace

toppable_t::toppable_t(const unit::unit_t& subject, std::int32_t wait_scope)
    : unit(subject.unit_id), wait_scope(wait_scope)
{
}

command_chain_ptr after_delay(presentation_t& presentation, const command_chain_ptr& chain, double delay)
{
    return delay > 0.0 ? chain->push(presentation.wait(delay)) : chain;
}

void toppable_t::play(play_context_t& play_context)
{
    if (!applies())
        return;
    const bool has_subjects = unit != 0 || !units.empty();
    command_chain_ptr chain;
    if (has_subjects && continue_chain) {
        const auto remembered = play_context.chains.find(unit);
        if (remembered != play_context.chains.end())
            chain = remembered->second;
    }
    if (!chain) {
        if (unit != 0 && !units.empty()) {
            units.push_back(unit);
            unit = 0;
        }
        chain = choose_chain(*play_context.presentation);
    }
    command_chain_ptr tail;
    {
        context_scope_t scope(context, play_context);
        tail = apply(*play_context.presentation, chain);
    }
    if (continue_chain && tail) {
        if (unit != 0)
            play_context.chains[unit] = tail;
        for (const std::int32_t id : units)
            play_context.chains[id] = tail;
    }
    pending = false;
}

command_chain_ptr toppable_t::choose_chain(presentation_t& presentation) const
{
    if (unit == 0 && units.empty())
        return side_chain ? presentation.container() : command_chain_ptr(presentation.join_tails());
    if (!side_chain)
        return unit != 0 ? presentation.select_actor_commands(unit) : presentation.select_actors_commands(units);
    // A placeholder in the second container that ends when the subjects' earlier commands have
    // finished: the join's release drops the last reference to the token.
    const auto token = std::make_shared<int>(0);
    command_chain_ptr chain = presentation.container()->push(presentation.wait_watch(token));
    const bool in_main = wait_scope == 2;
    presentation_command_ptr join;
    if (unit != 0)
        join = in_main ? presentation.select_actor_commands(unit) : presentation.select_actor_waits(unit);
    else
        join = in_main ? presentation.select_actors_commands(units) : presentation.select_actors_waits(units);
    join->push(presentation.release(token));
    return chain;
}

void turnend_t::play(play_context_t&)
{
    if (enemy_side)
        move_pace = 0;
}

} // namespace orvane::battle::act
