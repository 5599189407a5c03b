#pragma once
// The controllers that steer a unit: the generic one of units that are neither player nor npc,
// the AI of an npc and the player's. Units hold them by shared pointer and hand them on to a
// unit that continues them (a transformation).
#include "foundation/random.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <set>

namespace orvane::info {
struct skillinf_t;
}

namespace orvane::battle::logic {

using cell_trail_t = std::deque<std::int32_t>; // cell indices, most recent first

class log_t {
public:
    virtual ~log_t() = default;
    // At every turn end.
    virtual void reset_turn() { moved = false; }

    bool moved = false;
    bool upkept = false;
    std::int32_t slow_phase = 0;
    std::int32_t turn_stamp = -1;
    std::int32_t stamped_count = 0;
    cell_trail_t trail; // at most 8
    std::int32_t on_object = 0;
    std::int32_t mark = 0;
    std::shared_ptr<Xorshift::xorshift_t<64>> stream; // null until first needed
};

class ai_t : public log_t {
public:
    // Also starts a new cycle.
    void reset_turn() override;

    bool acted = false;
    bool passed = false;
    bool passed_once = false;
    bool done = false;
    bool hugging = false;
    bool cycle_flag = false;
    bool hidden = false;
    std::int32_t hidden_turn = 0;
    std::int32_t event_bits = 0;
    std::set<std::int32_t> alert_memory;
    cell_trail_t route; // at most 5
    std::set<std::int32_t> cycle_set;
    std::int32_t countdown = 0;
    Xorshift::xorshift_t<64> seeds[4]; // 2 and 3 are the AI's generators
    std::shared_ptr<Xorshift::xorshift_t<64>> extra_seed;
    bool relocate = false;
};

class pc_t : public log_t {
public:
    struct command_t {
        std::int32_t skill_id = 0;
        const info::skillinf_t* skill_row = nullptr;
        bool flag = false;
    };

    command_t command;
    std::shared_ptr<void> attachment;
    bool extra_action = false;
    std::shared_ptr<unsigned> sight_token;
    bool haste_phase = false;
    std::int32_t exit_cell = -1;
};

} // namespace orvane::battle::logic
