#pragma once
// What a floor may be populated with, as weighted candidate lists, and the unit stats a floor
// level scales. These follow the plainest reading of rules the game data does not spell out yet.
#include "data/rules/drops.h"
#include "data/tables/row_layouts.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orvane::info {

struct candidate_t {
    double weight;
    std::int32_t id;
};

// The floor's initial items: the current mode's drop rows whose weight curve is above 0 at the
// floor's level and whose item row exists (kinds 6-11); with `object_drops_only`, only items that
// may drop from an object unit. Empty for an unknown floor.
std::vector<candidate_t> pick_initial_items(std::int32_t floor_id, bool object_drops_only);
// The floor's trap candidates: trap rows (kinds 3-5) whose minimum level the floor's level
// reaches, each of weight 1.
std::vector<candidate_t> collect_trap_candidates(std::int32_t floor_id);
// The weighted trap picks: the candidates that carry weight.
std::vector<candidate_t> pick_initial_traps(std::int32_t floor_id);

// Stops are the standing units (kind 1) and standing floor objects (kinds 3-5) marked inert.
bool is_stop_row(const unitinf_t& row);
// The floor's fixed stops, in table order: the drop rows of the difficulty (taking part in the
// mode) and then of the mode whose row is a stop, whose level range and step hold the level and
// whose weight curve gives nothing there.
std::vector<std::int32_t> collect_stop_candidates(std::int32_t difficulty, std::int32_t level, maze_mode_t mode);
// The floor's weighted stops: the same rows weighted by their curve at the level.
std::vector<candidate_t> pick_initial_stops(std::int32_t difficulty, std::int32_t level, maze_mode_t mode);

// The four coefficients scaled by the growth row's first curve at the level; unchanged without a
// growth row.
std::array<double, 4> scaled_stat_block(const std::array<double, 4>& coefficients, const growinf_t* grow,
                                        std::int32_t level);

} // namespace orvane::info
