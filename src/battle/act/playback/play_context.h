#pragma once
// One playback pass of orders: where each unit's chain ends, the busy runs of moves and actions,
// the camera return and the warp batch that the end of the pass closes.
#include "battle/act/playback/order.h"

#include <map>
#include <set>
#include <span>

namespace orvane::battle::act {

class play_context_t {
public:
    explicit play_context_t(presentation_t* presentation) : presentation(presentation) {}
    // Flushes: the pending camera return and the release of the open warp batch.
    ~play_context_t();
    play_context_t(const play_context_t&) = delete;
    play_context_t& operator=(const play_context_t&) = delete;

    // The chain a move or standstill of the unit is built on.
    command_chain_ptr begin_move(std::int32_t unit);
    // The chain the unit's action is built on. `subjects`: the unit ids of the action's subject
    // views; `target` 0 is none.
    command_chain_ptr begin_action(std::int32_t unit, std::span<const std::int32_t> subjects, std::int32_t target,
                                   bool warp);
    void open_warp_batch(const command_chain_ptr& after, std::int32_t unit, std::shared_ptr<void> warp);
    bool close_warp_batch(const command_chain_ptr& after);
    bool flush_camera(const command_chain_ptr& after);
    // Ends the busy run; `join_next` makes the next busy chain join in the main container.
    void reset_busy_run(std::int32_t join_next);

    presentation_t* presentation;
    std::map<std::int32_t, command_chain_ptr> chains;
    presentation_command_ptr stopper;
    presentation_command_ptr warp_stopper;
    bool warp_batch_open = false;
    std::int32_t busy_unit = 0;
    std::int32_t busy_kind = 0; // 0 none, 1 move, 2 action
    std::int32_t busy_target = 0;
    std::weak_ptr<command_chain_t> last_action_tail;
    std::int32_t join_in_main = 0;
    std::set<std::int32_t> moved_units;
    std::int32_t last_busy_kind = 0;
    cell_area_t camera_area{};
    std::int32_t camera_unit = 0;
    bool camera_pending = false;
    std::shared_ptr<int> warp_token;

private:
    struct busy_entry_t {
        std::int32_t previous;
        bool repeat;
    };
    busy_entry_t enter_busy(std::int32_t kind, std::int32_t unit, std::int32_t target);
    command_chain_ptr attach_busy_chain(command_chain_ptr chain, std::int32_t unit, bool skip, bool warp);
    void flush();
};

// Plays a turn's order list (empty entries skipped) in one pass.
void play_orders(presentation_t* presentation, const std::vector<std::shared_ptr<order_t>>& orders);

} // namespace orvane::battle::act
