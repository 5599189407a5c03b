#pragma once
// Suborders that change actors while an action plays.
#include "battle/act/order.h"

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

// Removes actors, after releasing a shared object.
class erase_actors_t : public suborder_t {
public:
    erase_actors_t(std::int32_t unit, std::shared_ptr<void> released_first, std::uint8_t late, std::int32_t erase_style);

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;
    // Mark 4 when late, else mark 3.
    std::int32_t timing_mark() const { return late ? 4 : 3; }

    std::vector<std::int32_t> units;
    std::shared_ptr<void> released_first;
    std::uint8_t late;
    std::int32_t erase_style; // 0 plain removal, else a puff and a sound first
};

} // namespace orvane::battle::act
