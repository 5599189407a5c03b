#pragma once
// What a unit effect row plays when its command runs: one effect per spot in order, muted or at
// half volume by the row's flags (the muted flag wins), the white flash for 65536 and nothing for
// 65537.
#include "interface/actors/effects/singly_rows.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orvane::core {
class core_t;
}

namespace orvane::Interface {

// One effect: 65536 starts a short white flash, 65537 nothing, any other id goes to the effect
// port with the overlay switch on (put back also when the play throws), target zero.
void play_unit_effect(core::core_t& core, std::int32_t effect, const D3DXVECTOR3& position, float scale);

struct unit_effect_play_t {
    enum class sound_t { plain, muted, half_volume };

    void operator()() const;

    std::vector<unit_effect_spot_t> spots;
    std::int32_t effect = 0;
    // Unsized effects play at scale 1.
    bool sized = false;
    sound_t sound = sound_t::plain;
    core::core_t* core = nullptr;
};

unit_effect_play_t::sound_t singly_row_sound(const singlyinf_t& row);

class actor_table_t;

// The volume of a unit by its actor (or what is left of it): the row's scale times the actor's
// two scales times the row's width and height (1 for NaN); none without an actor or a row.
volume_function_t actor_volume_function(actor_table_t& actors);

// The plays of the row on the units, their spots computed now; nothing to do (an empty function)
// without units, boxes or a row for `row_id`.
std::function<void()> unit_effect_plays(core::core_t& core, std::int32_t row_id, const stratum::cell_box* source,
                                        const unit_effect_units_t& units, const volume_function_t& volume_of);

} // namespace orvane::Interface
