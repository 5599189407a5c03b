#include "battle/logic/effects/companions/formation_action.h"

#include "battle/act/action/action.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/ranges/range_targets.h"
#include "battle/logic/ranges/skill_targets.h"
#include "battle/logic/steps/free_spots.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/floor_holder.h"
#include "battle/stratum/grid_directions.h"
#include "battle/stratum/spiral_offsets.h"
#include "battle/stratum/stratum.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/valet_unit.h"
#include "data/record/run_records.h"
#include "foundation/runtime/numeric.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t restore_range = 0x220000FB;
constexpr std::int32_t formation_kind = 55;
constexpr std::int32_t spiral_tries = 99;
constexpr std::int32_t ring_limit = 7;
constexpr double pi = std::numbers::pi;

struct valet_entry_t {
    unit::unit_t* unit = nullptr;
    std::int32_t member_id = 0;
    std::int32_t facing = 0;
    stratum::cell_box area{};
    bool pending = false;
    bool hug = false;
};

std::int64_t king_distance(stratum::cell_pos a, stratum::cell_pos b)
{
    return std::max(std::abs(std::int64_t(a.x) - b.x), std::abs(std::int64_t(a.y) - b.y));
}

std::int64_t city_distance(stratum::cell_pos a, stratum::cell_pos b)
{
    return std::abs(std::int64_t(a.x) - b.x) + std::abs(std::int64_t(a.y) - b.y);
}

stratum::cell_pos corner(const unit::unit_t& unit)
{
    return {unit.area.x0, unit.area.y0};
}

stratum::cell_pos offset_of(stratum::cell_pos cell, stratum::cell_pos step, std::int32_t times = 1)
{
    return {std::int32_t(std::int64_t(cell.x) + std::int64_t(step.x) * times),
            std::int32_t(std::int64_t(cell.y) + std::int64_t(step.y) * times)};
}

// The angle of the cell seen from the centre, atan2(dy, dx) + pi/2; NaN for the centre itself.
double angle_from(stratum::cell_pos centre, stratum::cell_pos cell)
{
    const double dx = double(cell.x) - centre.x;
    const double dy = double(cell.y) - centre.y;
    return dx == 0.0 && dy == 0.0 ? std::nan("") : std::atan2(dy, dx) + pi / 2;
}

// Into [-pi, pi).
double wrap_half_turn(double angle)
{
    return angle - 2 * pi * std::floor((angle + pi) / (2 * pi));
}

// The plan works on the live floor: companions are moved while it runs and put back at its end,
// on every way out.
class formation_plan_t {
public:
    formation_plan_t(system_t& system, unit::unit_t& player)
        : system_(system), home_(corner(player)), facing_(player.dir),
          facing_angle_(angle_from({0, 0}, stratum::direction_vector(player.dir)))
    {
        for (const auto& [id, object] : system.units) {
            auto* valet = dynamic_cast<unit::valet_unit_t*>(object.get());
            if (!valet || !(valet->side_flags & unit::side_companion) || valet->get_hp() < 1.0)
                continue;
            entries_.push_back({valet, valet->member_id, valet->dir, valet->area, false, valet->hug.in_hug()});
        }
    }
    formation_plan_t(const formation_plan_t&) = delete;
    formation_plan_t& operator=(const formation_plan_t&) = delete;
    ~formation_plan_t()
    {
        for (valet_entry_t& entry : entries_) {
            entry.unit->area = entry.area;
            entry.unit->dir = entry.facing;
        }
    }

    // The planned places of the companions that found one, their own for the others.
    void collect(std::map<std::int32_t, repos_valet_t::place_t>& placements) const
    {
        for (const valet_entry_t& entry : entries_)
            if (!entry.pending)
                placements[entry.unit->unit_id] = {entry.unit->dir, entry.unit->area.x0, entry.unit->area.y0};
    }

    bool restore()
    {
        const data::dungeon_record_t& record = data::dungeon_record();
        std::vector<std::pair<valet_entry_t*, const data::cell_facing_t*>> recorded;
        for (valet_entry_t& entry : entries_) {
            if (entry.hug)
                continue;
            lift(entry);
            const auto found = record.valet_positions.find(entry.member_id);
            recorded.emplace_back(&entry, found != record.valet_positions.end() ? &found->second : nullptr);
        }
        for (const auto& [entry, position] : recorded)
            if (position && position->cell >= 0 && open(stratum::from_grid_no(position->cell)))
                take(*entry, stratum::from_grid_no(position->cell), position->facing);
        for (const auto& [entry, position] : recorded)
            if (entry->pending && position)
                take_spiral(*entry, stratum::from_grid_no(position->cell), position->facing);
        for (const auto& [entry, position] : recorded)
            if (entry->pending)
                take_spiral(*entry, home_, facing_);
        return true;
    }

    // Only the effect itself, not a preview, records where the companions stood.
    bool arrange(const info::skillinf_t& row, unit::unit_t& player, bool record_positions)
    {
        info::skillinf_t copy = row;
        if (row.effect_kind == formation_kind) {
            copy.area_range = range_id::whole_floor;
            copy.reach_range = row.param;
        }
        const range_targets_t sight = in_sight(copy, player, facing_);
        if (sight.hits.empty() || sight.hits.front().cells.empty())
            return false;
        std::vector<stratum::cell_pos> cells(sight.hits.front().cells.begin(), sight.hits.front().cells.end());

        std::sort(entries_.begin(), entries_.end(), [this](const valet_entry_t& a, const valet_entry_t& b) {
            return member_sort_key(system_, *a.unit) < member_sort_key(system_, *b.unit);
        });
        const bool kept = data::dungeon_record().valet_positions_kept;
        std::map<std::int32_t, data::cell_facing_t> positions;
        if (!kept)
            system_.visit_tracked_units([&](unit::unit_t& unit) {
                if (const auto* valet = dynamic_cast<const unit::valet_unit_t*>(&unit))
                    positions.try_emplace(valet->member_id,
                                          data::cell_facing_t{std::int32_t(stratum::to_grid_no(corner(unit))), unit.dir});
            });

        const bool line = row.values[0] != 0;
        order_cells(cells, line);
        const std::size_t taking_part = std::min(cells.size(), entries_.size());
        cells.resize(taking_part);
        for (std::size_t j = 0; j < taking_part; ++j)
            if (!entries_[j].hug)
                lift(entries_[j]);
        if (line)
            line_up(taking_part);
        else
            form_up(cells);
        for (std::size_t j = 0; j < taking_part; ++j)
            if (entries_[j].pending)
                take_spiral(entries_[j], cells[j], facing_);

        if (record_positions && !kept && !positions.empty())
            data::change_dungeon_record().valet_positions = std::move(positions);
        return true;
    }

private:
    bool open(stratum::cell_pos cell) const
    {
        const stratum::stratum_t* floor = system_.stratum_holder ? system_.stratum_holder->floor() : nullptr;
        if (!floor || !box_is_walkable(floor->view(), stratum::cell_box::single(cell)))
            return false;
        const stratum::cell_box box = stratum::cell_box::single(cell);
        return std::none_of(system_.units.begin(), system_.units.end(), [&](const auto& entry) {
            return entry.second && stratum::area_overlaps(entry.second->place(), box);
        });
    }

    static void lift(valet_entry_t& entry)
    {
        unit::unit_t& unit = *entry.unit;
        unit.area = {INT_MIN, INT_MIN, INT_MIN + unit.size, INT_MIN + unit.size};
        entry.pending = true;
    }

    static void take(valet_entry_t& entry, stratum::cell_pos cell, std::int32_t facing)
    {
        entry.unit->area = stratum::box_at(entry.unit->area, cell);
        entry.unit->dir = facing;
        entry.pending = false;
    }

    void take_spiral(valet_entry_t& entry, stratum::cell_pos centre, std::int32_t facing)
    {
        for (std::int32_t n = 1; n <= spiral_tries && entry.pending; ++n)
            if (const stratum::cell_pos cell = stratum::spiral_cell(centre, n, facing); open(cell))
                take(entry, cell, facing);
    }

    void order_cells(std::vector<stratum::cell_pos>& cells, bool line) const
    {
        if (line) {
            std::sort(cells.begin(), cells.end(), [this](stratum::cell_pos a, stratum::cell_pos b) {
                const std::int64_t da = king_distance(a, home_), db = king_distance(b, home_);
                if (da != db)
                    return da < db;
                const double ka = twelfths_off_facing(a), kb = twelfths_off_facing(b);
                if (ka != kb)
                    return ka < kb;
                return wrap_half_turn(angle_from(home_, a) - angle_from(home_, b)) < 0.0;
            });
            return;
        }
        const auto by = [&cells](auto key) { std::sort(cells.begin(), cells.end(), key); };
        using c = stratum::cell_pos;
        switch (facing_) {
        case 0: by([](c a, c b) { return a.x < b.x; }); break;
        case 1: by([](c a, c b) { return std::pair{a.x, a.y} < std::pair{b.x, b.y}; }); break;
        case 2: by([](c a, c b) { return a.y < b.y; }); break;
        case 3: by([](c a, c b) { return a.y != b.y ? a.y < b.y : a.x > b.x; }); break;
        case 4: by([](c a, c b) { return a.x > b.x; }); break;
        case 5: by([](c a, c b) { return std::pair{a.x, a.y} > std::pair{b.x, b.y}; }); break;
        case 6: by([](c a, c b) { return a.y > b.y; }); break;
        case 7: by([](c a, c b) { return a.y != b.y ? a.y > b.y : a.x < b.x; }); break;
        default: break;
        }
    }

    // How many twelfths of a half turn the cell lies off the facing, seen from the player.
    double twelfths_off_facing(stratum::cell_pos cell) const
    {
        return round_half_even(std::fabs(wrap_half_turn(angle_from(home_, cell) - facing_angle_)) / (pi / 12));
    }

    void line_up(std::size_t taking_part)
    {
        static constexpr std::array<std::int32_t, 8> turns{0, -1, 1, -2, 2, -3, 3, 4};
        static const std::array<double, 8> penalties = [] {
            std::array<double, 8> values{};
            for (std::size_t i = 0; i < values.size(); ++i) {
                const double step = double((i + 1) / 2) * 0.25 * std::sqrt(4.1);
                values[i] = step * step;
            }
            return values;
        }();
        const stratum::cell_pos along = stratum::direction_vector(facing_);
        const double length = std::sqrt(double(along.x) * along.x + double(along.y) * along.y);
        stratum::cell_pos anchor = home_;
        for (std::size_t j = 0; j < taking_part; ++j) {
            valet_entry_t& entry = entries_[j];
            if (!entry.pending) {
                if (king_distance(corner(*entry.unit), anchor) <= 1)
                    anchor = corner(*entry.unit);
                continue;
            }
            std::optional<stratum::cell_pos> best;
            double best_score = 0.0;
            for (std::size_t i = 0; i < turns.size(); ++i) {
                const stratum::cell_pos cell =
                    offset_of(anchor, stratum::direction_vector(((facing_ + turns[i]) % 8 + 8) % 8));
                if (!open(cell))
                    continue;
                const double off_line = std::fabs(double(cell.y - home_.y) * along.x - double(cell.x - home_.x) * along.y) /
                                        length;
                const double score = off_line + penalties[i];
                if (!best || score < best_score) {
                    best = cell;
                    best_score = score;
                }
            }
            if (best) {
                take(entry, *best, facing_);
                anchor = *best;
            }
        }
    }

    void form_up(std::vector<stratum::cell_pos>& cells)
    {
        std::stable_sort(cells.begin(), cells.end(), [this](stratum::cell_pos a, stratum::cell_pos b) {
            return relative_sector(a) < relative_sector(b);
        });
        std::vector<std::size_t> unplaced;
        for (std::size_t j = 0; j < cells.size(); ++j) {
            if (!entries_[j].pending)
                continue;
            if (open(cells[j]))
                take(entries_[j], cells[j], facing_);
            else
                unplaced.push_back(j);
        }
        static constexpr std::array<std::int32_t, 8> neighbour_turns{0, 6, 2, 5, 3, 7, 1, 4};
        std::int32_t sense = 1;
        for (const std::size_t j : unplaced) {
            if (!entries_[j].pending)
                continue;
            std::optional<stratum::cell_pos> best;
            for (const std::int32_t k : neighbour_turns) {
                const std::int32_t dir = ((facing_ + sense * k) % 8 + 8) % 8;
                const stratum::cell_pos cell = offset_of(cells[j], stratum::direction_vector(dir));
                if (open(cell) && (!best || king_distance(cell, home_) < king_distance(*best, home_)))
                    best = cell;
            }
            if (best)
                take(entries_[j], *best, facing_);
            sense = -sense;
        }
        stratum::cell_pos around = home_;
        for (std::size_t j = 0; j < cells.size(); ++j) {
            valet_entry_t& entry = entries_[j];
            if (entry.pending && !place_in_rings(entry, home_, around) && !place_in_rings(entry, home_, cells[j]))
                place_in_rings(entry, cells[j], home_);
            around = entry.pending ? cells[j] : corner(*entry.unit);
        }
    }

    // The direction of the cell seen from the player, turned so that behind the player comes
    // first; -1 before the turn for the player's own cell.
    std::int32_t relative_sector(stratum::cell_pos cell) const
    {
        std::int32_t sector = -1;
        if (const double angle = angle_from(home_, cell); !std::isnan(angle)) {
            const double turned = angle - 2 * pi * std::floor(angle / (2 * pi));
            sector = std::int32_t(round_half_even(turned * 8 / (2 * pi))) % 8;
        }
        return ((sector - facing_ - 4) % 8 + 8) % 8;
    }

    // The first square ring around the centre (radius 1 to 7) with an open cell gives its open
    // cell nearest the point (city-block; rows north to south, west to east, the first wins).
    bool place_in_rings(valet_entry_t& entry, stratum::cell_pos point, stratum::cell_pos centre)
    {
        for (std::int32_t r = 1; r <= ring_limit; ++r) {
            std::optional<stratum::cell_pos> best;
            for (std::int32_t dy = -r; dy <= r; ++dy)
                for (std::int32_t dx = -r; dx <= r; ++dx) {
                    if (std::max(std::abs(dx), std::abs(dy)) != r)
                        continue;
                    const stratum::cell_pos cell = offset_of(centre, {dx, dy});
                    if (open(cell) && (!best || city_distance(cell, point) < city_distance(*best, point)))
                        best = cell;
                }
            if (best) {
                take(entry, *best, facing_);
                return true;
            }
        }
        return false;
    }

    system_t& system_;
    stratum::cell_pos home_;
    std::int32_t facing_;
    double facing_angle_;
    std::vector<valet_entry_t> entries_;
};

} // namespace

std::optional<std::map<std::int32_t, repos_valet_t::place_t>> plan_formation(system_t& system,
                                                                              const info::skillinf_t& row,
                                                                              unit::unit_t& player, bool record_positions)
{
    formation_plan_t plan(system, player);
    if (!(row.param == restore_range ? plan.restore() : plan.arrange(row, player, record_positions)))
        return std::nullopt;
    std::map<std::int32_t, repos_valet_t::place_t> placements;
    plan.collect(placements);
    return placements;
}

bool repos_valet_t::global_before_compute(unit_states_t& /*targets*/)
{
    placements.clear();
    const std::shared_ptr<unit::player_unit_t> player = system ? get_player_unit(*system) : nullptr;
    if (!player)
        return false;
    auto planned = plan_formation(*system, *row, *player, true);
    if (planned)
        placements = std::move(*planned);
    return planned.has_value();
}

bool repos_valet_t::run(act::subject_t& subject, unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    const auto found = placements.find(unit.unit_id);
    if (found == placements.end())
        return true;
    const place_t& place = found->second;
    unit.dir = place.facing;
    unit.area = {place.x0, place.y0, place.x0 + unit.size, place.y0 + unit.size};
    subject.direction = place.facing;
    subject.second_area = act::area_of(unit.area);
    subject.hit_level = 2;
    return true;
}

void repos_valet_t::global_after_compute(unit_states_t& /*targets*/, std::int32_t /*stage*/)
{
    if (!system)
        return;
    for (const auto& [id, object] : system->units)
        if (auto* unit = dynamic_cast<unit::unit_t*>(object.get()); unit && (unit->side_flags & unit::side_companion))
            unit->controller().trail_reset_turn = std::int32_t(system->en_turns);
    data::change_dungeon_record().valet_positions_used = true;
}

} // namespace orvane::battle::logic
