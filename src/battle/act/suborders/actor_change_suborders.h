#pragma once
// Suborders that hide, move or turn an actor while an action plays, and the companion panel
// added during an action or outside one.
#include "battle/act/playback/order.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle::act {

// Fades the unit's actor out at the first strike while the token lives; with `make_token` a new
// token replaces the given one and the actor keeps it.
class hide_actor_t : public suborder_t {
public:
    hide_actor_t(std::int32_t unit, std::shared_ptr<void> token, std::uint8_t fade_a, std::uint8_t fade_b,
                 std::uint8_t make_token)
        : unit(unit), token(std::move(token)), fade_a(fade_a), fade_b(fade_b), make_token(make_token)
    {
    }

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::int32_t unit;
    std::shared_ptr<void> token;
    std::uint8_t fade_a;
    std::uint8_t fade_b;
    std::uint8_t make_token;
};

// The unit and the direction its actor turns to.
struct turn_actor_t {
    std::int32_t unit = 0;
    std::int32_t facing = 0; // 8-way
};

// The actor turned and put on a cell at the end of the motion, the camera following first when
// asked.
class move_actor_t : public suborder_t, public turn_actor_t {
public:
    move_actor_t(std::int32_t unit, std::int32_t facing, std::int32_t x, std::int32_t y, std::uint8_t camera,
                 std::int32_t shown_unit)
        : turn_actor_t{unit, facing}, x(x), y(y), camera(camera), shown_unit(shown_unit)
    {
    }

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::int32_t x;
    std::int32_t y;
    std::uint8_t camera;
    std::int32_t shown_unit; // the unit the commands name (the rules store `unit` again)
};

// A dash's move.
class dash_actor_t : public move_actor_t {
public:
    using move_actor_t::move_actor_t;
};

// Items dropped at the hit: each rises once the shared object is released and its own node
// (when it still lives) has finished, and sinks once both the release and its rise are done.
class drop_items_t : public suborder_t {
public:
    struct entry_t {
        std::int32_t item = 0; // the item's serial
        std::weak_ptr<command_chain_t> node;
    };

    // Takes the entries over.
    drop_items_t(std::vector<entry_t>&& entries, std::shared_ptr<void> released)
        : entries(std::move(entries)), released(std::move(released))
    {
    }

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::vector<entry_t> entries;
    std::shared_ptr<void> released; // handed to the release command
};

// A companion's head-up panel: its kind, level, HP and the panel's order and flag.
struct valet_cockpit_t {
    std::int32_t kind_id = 0;
    std::int32_t level = 0;
    double hp = 0.0;
    double max_hp = 0.0;
    std::int32_t unit = 0;
    std::int32_t order = 0;
    std::uint8_t late = 0;
};

presentation_command_ptr add_valet_cockpit(presentation_t& presentation, const valet_cockpit_t& cockpit);

// The panel at the hit.
class add_valet_cockpit_so : public suborder_t {
public:
    explicit add_valet_cockpit_so(const valet_cockpit_t& cockpit) : cockpit(cockpit) {}

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    valet_cockpit_t cockpit;
};

// The panel after the previous node.
class add_valet_cockpit_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    valet_cockpit_t cockpit;
};

} // namespace orvane::battle::act
