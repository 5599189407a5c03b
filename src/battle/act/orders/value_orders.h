#pragma once
// Orders that show changed values outside an action: a unit's level, the deviltry gauge, a valet's
// turn, a flash on its actor, a floor object's label, the floor's map markers. The markers come
// with the marker presentation; until then they keep the chain as it is.
#include "battle/act/playback/order.h"

#include "foundation/text/rc_string.h"

#include <array>
#include <cstdint>
#include <set>

namespace orvane::battle::act {

// A unit's new level: a party member's panel, HP gauge and level word; another unit is shown by
// the camera with the level effect, which the focus unit's regard ends (-1: the camera stays).
// Answers the level chain's last node.
class change_lv_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::int32_t serial = 0; // the unit whose level changed
    std::int32_t level = 0;
    double hp = 0.0;
    double max_hp = 0.0;
    std::int32_t levels_gained = 0;
    cell_area_t area{};
    std::int32_t pinch = 0;
    std::uint8_t is_player = 0;
    std::uint8_t is_valet = 0;
    std::uint8_t with_sound = 0;
    std::int32_t focus_unit = 0; // 0: the camera stays
};

// Shows nothing; the turn change of a valet is only recorded.
class change_valet_turn_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::array<std::int32_t, 4> values{}; // a unit id, 0, then the maker's two values
};

// The party's deviltry gauge shown at a new value.
class change_dp_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::int32_t dp = 0;
};

// The flash row of the single-effect table on the unit's actor.
class flash_unit_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::int32_t serial = 0;
};

// The label under a floor object, such as a temporary trap's remaining turns.
class footer_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::int32_t serial = 0;
    string_t text; // code page 932
};

// The map markers shown anew with the floor's mark word.
class upd_marker_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::uint8_t set_mask = 1;
    std::uint32_t visibility = 0; // the floor's aggregate mark word
    std::uint8_t detection = 0;   // the run's marker option
};

// The units marked on the radar.
class marker_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::set<std::int32_t> marked;
};

// The radar dimmed by blindness; `blind` is 1 for the first blind level.
class marker_blind_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::uint8_t blind = 0;
};

} // namespace orvane::battle::act
