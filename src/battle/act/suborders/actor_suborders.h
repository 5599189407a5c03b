#pragma once
// Suborders that change actors while an action plays.
#include "battle/act/orders/life_orders.h"
#include "battle/act/playback/order.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle::act {

// Shows exactly the listed conditions and auras on the unit's actor.
class actor_condition_so : public suborder_t {
public:
    // Takes both lists over.
    actor_condition_so(std::int32_t unit, std::vector<std::int32_t>&& condition_ids, std::vector<aura_t>&& auras,
                       std::uint8_t flag_a, std::uint8_t flag_b);

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;
    // Mark 7 with flag B, else mark 6 with flag A, else mark 4.
    std::int32_t timing_mark() const;

    std::int32_t unit;
    std::uint8_t flag_a;
    std::uint8_t flag_b;
    std::vector<std::int32_t> condition_ids; // sorted by the maker
    std::vector<aura_t> auras;
};

// A unit's actor appears at the first strike where the unit stood when the suborder was made,
// with its footer and conditions. Styles: 1 drops it in from above, 2 and 3 show it after an
// arrival effect, 4 fades it in over a second, 5 plays its entry motion; others just show it.
class add_actor_t : public suborder_t, public base_add_unit_actor_t<unit::unit_t> {
public:
    // Takes both lists over; keeps the unit alive while the suborder lives.
    add_actor_t(const std::shared_ptr<unit::unit_t>& unit, std::int32_t serial, double hp, double max_hp,
                std::vector<std::int32_t>&& condition_ids, std::vector<aura_t>&& auras, std::int32_t style,
                std::uint8_t flag);

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::int32_t serial;
    double hp;
    double max_hp;
    std::vector<std::int32_t> condition_ids;
    std::vector<aura_t> auras;
    std::int32_t style;
    std::uint8_t flag; // kept for the maker; the appearance does not read it
    std::shared_ptr<unit::unit_t> kept;
    // Released as the actor comes (not with the entry motion, which keeps them with the suborder).
    std::vector<std::shared_ptr<void>> released;
    // While this lives the new actor stays faded out.
    std::weak_ptr<void> hide_record;

private:
    // The commands, the unit standing at its recorded place; answers the node the footer follows.
    command_chain_ptr appear(presentation_t& presentation, const command_chain_ptr& node, unit::unit_t& live);
};

// Removes actors, after releasing a shared object.
class erase_actors_t : public suborder_t {
public:
    erase_actors_t(std::int32_t unit, std::shared_ptr<void> released_first, std::uint8_t late, std::int32_t erase_style);
    // Takes the list over.
    erase_actors_t(std::vector<std::int32_t>&& units, std::shared_ptr<void> released_first, std::uint8_t late,
                   std::int32_t erase_style);

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;
    // Mark 4 when late, else mark 3.
    std::int32_t timing_mark() const { return late ? 4 : 3; }

    std::vector<std::int32_t> units;
    std::shared_ptr<void> released_first;
    std::uint8_t late;
    std::int32_t erase_style; // 0 plain removal, else a puff and a sound first
};

// A hug begins between the two units' actors at the first strike (never before the timeline's
// start).
class begin_hug_so : public suborder_t {
public:
    begin_hug_so(std::int32_t holder, std::int32_t held) : holder(holder), held(held) {}

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::int32_t holder; // the acting unit
    std::int32_t held;   // the target
};

// Removes one actor, after fading it out for a while, at the hit when late, else at the first
// strike.
class erase_actor_t : public suborder_t {
public:
    erase_actor_t(std::int32_t unit, double fade, std::uint8_t late) : unit(unit), fade(fade), late(late) {}

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::int32_t unit;
    double fade; // seconds; 0 or less removes at once
    std::uint8_t late;
};

// Puts an aura on the unit's actor or takes it off, at the hit.
class change_aura_so : public suborder_t {
public:
    change_aura_so(std::int32_t unit, aura_t aura, std::uint8_t flag) : unit(unit), aura(aura), flag(flag) {}

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::int32_t unit;
    aura_t aura;
    std::uint8_t flag;
};

// Reveals a trap's actor (the ignition effects) at the first strike; a shown ignition may sound a
// moment later.
class ignite_actor_t : public suborder_t {
public:
    ignite_actor_t(std::int32_t unit, std::uint8_t on, std::uint8_t sound) : unit(unit), on(on), sound(sound) {}

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::int32_t unit;
    std::uint8_t on;
    std::uint8_t sound;
};

// The unit's actor takes another look at the first strike, with its footer.
class modify_actor_s : public suborder_t {
public:
    modify_actor_s(std::int32_t unit, cell_area_t area, std::int32_t kind, float scale, std::uint8_t hiding,
                   std::int32_t marker, footer_value_t footer)
        : unit(unit), area(area), kind(kind), scale(scale), hiding(hiding), marker(marker), footer(std::move(footer))
    {
    }

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::int32_t unit;
    cell_area_t area;
    std::int32_t kind; // the presentation id of the form
    float scale;
    std::uint8_t hiding;
    std::int32_t marker;
    footer_value_t footer;
};

// A hug ends at the first strike: the held unit's actor is put down on its cell, facing its way.
class end_hug_so : public suborder_t {
public:
    end_hug_so(std::int32_t unit, std::int32_t x, std::int32_t y, std::int32_t facing)
        : unit(unit), x(x), y(y), facing(facing)
    {
    }

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::int32_t unit; // the unit that was held
    std::int32_t x;
    std::int32_t y;
    std::int32_t facing;
};

} // namespace orvane::battle::act
