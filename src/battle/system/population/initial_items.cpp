#include "battle/system/population/initial_items.h"

#include "battle/system/floors/floor_items.h"
#include "battle/system/floors/floor_lookups.h"
#include "battle/system/population/placement.h"
#include "battle/system/population/population_draws.h"
#include "battle/system/floors/reference_floors.h"
#include "battle/system/world/system.h"
#include "data/items/item_appends.h"
#include "data/record/run_records.h"
#include "data/rules/floor_candidates.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <numeric>

namespace orvane::battle {

namespace {

constexpr std::size_t categories = 13;

struct rare_kind_t {
    float (info::difficultyinf_t::*chances)[4]; // by floor family
    std::int32_t first_id;
    std::uint32_t ids;
};
constexpr rare_kind_t rare_kinds[] = {{&info::difficultyinf_t::rare_a_chances, 0x6300001, 8},
                                      {&info::difficultyinf_t::rare_b_chances, 0x620000A, 2}};

std::int32_t category_sum(const item_counts_t& counts)
{
    return std::accumulate(counts.begin() + 1, counts.end(), 0);
}

// Each category with items left, once or twice (thrice when more than one is left).
std::vector<std::size_t> cut_entries(const item_counts_t& counts, bool early_floor)
{
    std::vector<std::size_t> entries;
    for (std::size_t c = 1; c <= categories; ++c) {
        if (counts[c] <= 0)
            continue;
        const bool cut_less = early_floor && (c <= 5 || c == 7);
        const std::size_t n = cut_less ? 1 : counts[c] > 1 ? 3 : 2;
        entries.insert(entries.end(), n, c);
    }
    return entries;
}

item_counts_t draw_item_counts(system_t& system, const info::floorinf_t& reference, bool all_of_each)
{
    item_counts_t counts{};
    for (std::size_t i = 0; i <= 12; ++i) {
        const auto minimum = std::int8_t(reference.item_counts[2 * i]);
        const auto maximum = std::int8_t(reference.item_counts[2 * i + 1]);
        counts[i] = std::max(0, all_of_each ? std::max<std::int32_t>(minimum, maximum)
                                            : draw_count(system.rng_item, minimum, maximum));
    }
    return counts;
}

double rare_chance(const system_t& system, const rare_kind_t& kind)
{
    if (!system.difficulty)
        return 0.0;
    return (system.difficulty->*kind.chances)[maze_family_index(floor_serial(system))];
}

} // namespace

void cut_item_counts(system_t& system, item_counts_t& counts, bool early_floor)
{
    std::int32_t sum = category_sum(counts);
    if (early_floor) {
        while (sum > counts[0]) {
            std::vector<std::size_t> entries = cut_entries(counts, true);
            do {
                const std::size_t picked = system.rng_trap.next() % entries.size();
                const std::size_t c = entries[picked];
                --counts[c];
                --sum;
                if (counts[c] == 0)
                    std::erase(entries, c);
                else
                    entries.erase(entries.begin() + std::ptrdiff_t(picked));
            } while (entries.size() > 1 && sum > counts[0]);
        }
        return;
    }
    battle_generator_t shuffler = system.rng_trap;
    for (;;) {
        std::vector<std::size_t> entries = cut_entries(counts, false);
        if (sum <= counts[0])
            return;
        shuffle_forward(shuffler, std::span<std::size_t>(entries));
        --counts[entries[system.rng_trap.next() % entries.size()]];
        --sum;
    }
}

bool place_item(system_t& system, const info::unitinf_t& row, const std::vector<stratum::grid_no>& candidates)
{
    stratum::cell_pos position = stratum::unset_cell_pos;
    std::int32_t direction = 4;
    if (!choose_spot(system, row, position, direction, candidates, 0.0))
        return false;
    return make_floor_item(system, data::item_t(&row), position, item_reference_floor(system)).item != nullptr;
}

dropped_item_t make_floor_item(system_t& system, data::item_t item, stratum::cell_pos position,
                               const info::floorinf_t* append_floor)
{
    data::dress_item(item, system.rng_acqs[0], append_floor, difficulty_id(system));
    return drop_item(system, position, drop_by_command, item, nullptr);
}

bool add_initial_items(system_t& system, bool all_of_each)
{
    const info::floorinf_t* reference = item_reference_floor(system);
    if (!reference)
        return false;
    item_counts_t counts = draw_item_counts(system, *reference, all_of_each);
    if (!all_of_each) {
        if (counts[0] < 1)
            return false;
        const std::uint32_t word = system.floor_info ? system.floor_info->floor_word : 0;
        const std::uint32_t number = word & 0xFFFF;
        cut_item_counts(system, counts, number >= 1 && number <= 3 && ((word >> 16) & 0xFF) == 0);
    }

    const std::vector<stratum::grid_no> candidates = population_cells(system, 1, true, false);
    bool placed = false;
    const auto place = [&](const info::unitinf_t& row) { placed = place_item(system, row, candidates) || placed; };

    std::array<streak_chance_t, 2>& rare = data::change_dungeon_record().rare_items;
    for (std::size_t k = 0; k < std::size(rare_kinds); ++k) {
        const double p = rare_chance(system, rare_kinds[k]);
        if (!(p > 0.0) || !rare[k].roll(p))
            continue;
        const std::uint32_t drawn = uniform_below(system.rng_item, rare_kinds[k].ids);
        if (const info::unitinf_t* row = info::find_unitinf(rare_kinds[k].first_id + std::int32_t(drawn)))
            place(*row);
    }

    for (const info::unitinf_t* row : fixed_rows(system, [](const info::unitinf_t& r) { return r.is_item(); }))
        place(*row);

    std::array<weighted_rows_t, categories + 1> buckets;
    for (const info::candidate_t& candidate : info::pick_initial_items(floor_serial(system), false)) {
        const info::unitinf_t* row = info::find_unitinf(candidate.id);
        const std::int32_t category = row ? info::item_category(*row) : 0;
        if (category < 1 || category > std::int32_t(categories))
            continue;
        if (all_of_each) {
            if (counts[std::size_t(category)] > 0)
                place(*row);
            continue;
        }
        buckets[std::size_t(category)].push_back({candidate.weight, row});
    }
    if (!all_of_each)
        for (std::size_t c = 1; c <= categories; ++c) {
            const double total = total_weight<const info::unitinf_t*>(buckets[c]);
            for (std::int32_t i = 0; i < counts[c] && !buckets[c].empty(); ++i)
                place(*random_weighted_index<const info::unitinf_t*>(system.rng_item, buckets[c], total));
        }
    return placed;
}

} // namespace orvane::battle
