#include "battle/act/playback/play_context.h"

#include <limits>

namespace orvane::battle::act {

namespace {

constexpr std::int32_t busy_move = 1;
constexpr std::int32_t busy_action = 2;
// The pause between a move and the action after it.
constexpr double move_to_action_pause = 0.25;

} // namespace

play_context_t::~play_context_t()
{
    // Also runs while an order's exception leaves the pass; a failing push then must not end
    // the program, and whatever was pushed stays with the driver.
    try {
        flush();
    } catch (...) {
    }
}

void play_context_t::flush()
{
    if (camera_pending)
        flush_camera(presentation->join_tails());
    if (warp_token)
        close_warp_batch(presentation->join_tails());
}

bool play_context_t::flush_camera(const command_chain_ptr& after)
{
    if (!camera_pending)
        return false;
    camera_pending = false;
    after->push(presentation->end_regard())
        ->push(presentation->focus_camera(camera_unit, camera_area, std::numeric_limits<float>::quiet_NaN()));
    return true;
}

bool play_context_t::close_warp_batch(const command_chain_ptr& after)
{
    if (!warp_token)
        return false;
    after->push(presentation->release(warp_token));
    warp_token.reset();
    return true;
}

void play_context_t::open_warp_batch(const command_chain_ptr& after, std::int32_t unit, std::shared_ptr<void> warp)
{
    close_warp_batch(after);
    if (!warp)
        return;
    if (!warp_token)
        warp_token = std::make_shared<int>(0);
    after->push(presentation->hold_warp_actor(unit, std::move(warp), warp_token));
    warp_batch_open = true;
}

play_context_t::busy_entry_t play_context_t::enter_busy(std::int32_t kind, std::int32_t unit, std::int32_t target)
{
    const bool repeat = kind == busy_move && moved_units.count(unit) != 0;
    const std::int32_t previous = busy_kind == kind && kind != busy_action ? 0 : busy_unit;
    busy_unit = unit;
    busy_kind = kind;
    busy_target = target;
    last_action_tail.reset();
    if (kind == busy_move)
        moved_units.insert(unit);
    else
        moved_units.clear();
    return {previous, repeat};
}

command_chain_ptr play_context_t::begin_move(std::int32_t unit)
{
    last_busy_kind = busy_move;
    const busy_entry_t entry = enter_busy(busy_move, unit, 0);
    command_chain_ptr chain;
    if (!entry.repeat && join_in_main == 0) {
        const presentation_command_ptr join = presentation->select_pair_waits(unit, entry.previous);
        chain = presentation->main_container()->push(presentation->wait_watch(join));
    } else {
        join_in_main = 0;
        chain = presentation->select_pair_commands(unit, entry.previous);
    }
    return attach_busy_chain(std::move(chain), unit, false, false);
}

command_chain_ptr play_context_t::begin_action(std::int32_t unit, std::span<const std::int32_t> subjects,
                                               std::int32_t target, bool warp)
{
    const std::int32_t previous_kind = last_busy_kind;
    last_busy_kind = busy_action;
    command_chain_ptr chain;
    if (target != 0 && target == busy_target && busy_kind == busy_action)
        chain = last_action_tail.lock();
    const bool reuse = chain != nullptr;
    const busy_entry_t entry = enter_busy(busy_action, unit, target);
    if (!reuse) {
        if (warp) {
            chain = presentation->select_actor_waits(unit);
        } else {
            std::vector<std::int32_t> selection{unit};
            if (entry.previous != 0)
                selection.push_back(entry.previous);
            selection.insert(selection.end(), subjects.begin(), subjects.end());
            if (join_in_main == 0) {
                const presentation_command_ptr join =
                    presentation->join_actors(command_container_t::second, std::move(selection));
                chain = presentation->main_container()->push(presentation->wait_watch(join));
            } else {
                chain = presentation->join_actors(command_container_t::main, std::move(selection));
            }
        }
    }
    if (previous_kind == busy_move)
        chain = chain->push(presentation->wait(move_to_action_pause));
    join_in_main = 0;
    last_action_tail = chain;
    return attach_busy_chain(std::move(chain), unit, reuse, warp);
}

command_chain_ptr play_context_t::attach_busy_chain(command_chain_ptr chain, std::int32_t unit, bool skip, bool warp)
{
    if (!skip) {
        const presentation_command_ptr& taken = warp && warp_stopper ? warp_stopper : stopper;
        if (taken) {
            const std::weak_ptr<command_chain_t> old_chain = chain;
            chain = chain->push(taken)->push(presentation->make_stopper_for(old_chain));
        }
    }
    chains[unit] = chain;
    return chain;
}

void play_context_t::reset_busy_run(std::int32_t join_next)
{
    busy_kind = 0;
    busy_target = 0;
    last_action_tail.reset();
    join_in_main = join_next;
    moved_units.clear();
}

void play_orders(presentation_t* presentation, const std::vector<std::shared_ptr<order_t>>& orders)
{
    play_context_t context(presentation);
    for (const std::shared_ptr<order_t>& order : orders)
        if (order)
            order->play(context);
}

} // namespace orvane::battle::act
