#pragma once
// What an effect row plays between: pairs of world points, the near end at the acting unit and
// the far end at a target, shifted, raised and swapped as the row says; and the effect
// parameters the row's flags choose.
#include "battle/stratum/grid.h"
#include "core/effect_request.h"
#include "interface/actors/effects/effect_rows.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orvane::Interface {

using effect_pair_t = std::pair<D3DXVECTOR3, D3DXVECTOR3>;
using effect_pairs_t = std::vector<effect_pair_t>;
// Hands the pairs out on its first call, none later.
using effect_pair_source_t = std::function<effect_pairs_t()>;
using point_adjuster_t = std::function<void(D3DXVECTOR3&)>;

// From P towards Q when the pair is not single and Q lies more than 0.1 cells away, else the
// facing's angle less a quarter turn; NaN for a facing of 8 or more.
float effect_pair_angle(stratum::grid_point from, stratum::grid_point to, bool single, std::int32_t direction);

// The pair of the row from P to Q: the ends shifted by their distances at the pair's angle plus
// their own, raised to their heights (cells), the far end placed from the near one (flag 11)
// and the two swapped (flag 1).
effect_pair_t build_effect_pair(const effectinf_t& row, stratum::grid_point from, stratum::grid_point to, bool single,
                                std::int32_t direction);

// A source that first lets the adjuster move each pair's end at the acting unit (the far one
// when the row swaps them) and then hands the pairs out, once.
effect_pair_source_t hand_out_once(effect_pairs_t pairs, point_adjuster_t adjuster, bool swapped);

// The parameters of the row's request: the first by the first rule of flags 10, 17, 9 and 3
// (else the row's), the second by flag 18 (else the row's); each an integer by flags 6 and 7.
// `player_id` is the player unit's data id (0 without one).
SEffectParam effect_row_param1(const effectinf_t& row, double travel, std::int32_t player_id);
SEffectParam effect_row_param2(const effectinf_t& row, std::int32_t player_id);

} // namespace orvane::Interface
