// The enemies' pass order by keys worked out once, where the order allows it: a turn step over
// many enemies sorts them in n log n instead of the insertion sort's n^2 comparisons.
#include "battle/stratum/box_geometry.h"
#include "battle/system/world/system.h"
#include "battle/turn/step/pass_order.h"
#include "battle/unit/unit.h"

#include <algorithm>
#include <tuple>

namespace orvane::battle {

namespace {

// A walk over the tracked units changes the chain only by erasing dead entries and by a
// renumbering asked for earlier; without either, the keys may ask the tracked units in another
// order, or more often, than the insertion sort would.
bool tracked_walks_change_nothing(const system_t& system)
{
    return !system.chain.reorder_pending &&
           std::ranges::none_of(system.chain.entries, [](const auto& entry) { return entry.second.expired(); });
}

} // namespace

// Everything the order reads of a unit, and the key it stands for.
struct enemy_pass_less::keyed_unit_t {
    unit::unit_t* unit = nullptr;
    bool foe = false;
    bool foe_first = false;
    std::int32_t size = 0;
    std::int32_t room = -1;
    std::int32_t rank = 0; // read only in the acting unit's room
    std::int64_t distance = 0;
    std::int32_t tracked = 0;
    std::int32_t first = 0; // 0 for foe bit 0 when every unit is a foe

    auto key() const { return std::tie(first, size, distance, tracked); }
    auto profile() const
    {
        const stratum::cell_box& box = unit->area;
        return std::tie(box.x0, box.y0, box.x1, box.y1, unit->dir, foe, foe_first, size, room, rank, tracked);
    }
};

enemy_pass_less::keyed_unit_t enemy_pass_less::key_of(unit::unit_t& unit)
{
    keyed_unit_t keyed;
    keyed.unit = &unit;
    keyed.foe = unit.side_flags & unit::side_foe_bits;
    keyed.foe_first = unit.side_flags & unit::side_foe_bit0;
    keyed.size = unit.race->size;
    keyed.room = room_of(unit);
    if (acting_room_ != -1 && keyed.room == acting_room_)
        keyed.rank = contact_rank(unit);
    if (keyed.size == 1) {
        const std::int64_t dx = std::int64_t(unit.area.x0) - acting_.area.x0;
        const std::int64_t dz = std::int64_t(unit.area.y0) - acting_.area.y0;
        keyed.distance = dx * dx + dz * dz;
        // Each unit's distance is its own, whatever the other unit asked with it.
        keyed.tracked = turn_rules().tracked_path_distances(system_, unit, unit).first;
    }
    return keyed;
}

bool enemy_pass_less::sort_by_keys(std::vector<std::shared_ptr<unit::unit_t>>& list)
{
    if (!tracked_walks_change_nothing(system_))
        return false;
    std::vector<keyed_unit_t> keyed;
    keyed.reserve(list.size());
    for (const std::shared_ptr<unit::unit_t>& unit : list)
        keyed.push_back(key_of(*unit));

    // Foe bit 0 goes first only between two foes: a key when every unit is a foe, or when the
    // foes agree on it.
    const bool every_foe = std::ranges::all_of(keyed, &keyed_unit_t::foe);
    const bool any_first = std::ranges::any_of(keyed, [](const keyed_unit_t& k) { return k.foe && k.foe_first; });
    const bool any_later = std::ranges::any_of(keyed, [](const keyed_unit_t& k) { return k.foe && !k.foe_first; });
    if (!every_foe && any_first && any_later)
        return false;
    if (every_foe)
        for (keyed_unit_t& k : keyed)
            k.first = k.foe_first ? 0 : 1;

    // Units alike in all the order reads compare alike with any third, and equal with each
    // other; of each kind one is enough to ask. Two kinds that touch must be ordered by contact
    // or corridor as the keys order them.
    std::vector<const keyed_unit_t*> kinds;
    kinds.reserve(keyed.size());
    for (const keyed_unit_t& k : keyed)
        kinds.push_back(&k);
    std::ranges::sort(kinds, [](const keyed_unit_t* a, const keyed_unit_t* b) { return a->profile() < b->profile(); });
    kinds.erase(std::unique(kinds.begin(), kinds.end(),
                            [](const keyed_unit_t* a, const keyed_unit_t* b) { return a->profile() == b->profile(); }),
                kinds.end());
    std::int64_t widest = 0;
    for (const keyed_unit_t* k : kinds)
        widest = std::max(widest, std::int64_t(k->unit->area.x1) - k->unit->area.x0);
    std::ranges::stable_sort(kinds, [](const keyed_unit_t* a, const keyed_unit_t* b) {
        return a->unit->area.x0 < b->unit->area.x0;
    });
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const keyed_unit_t& a = *kinds[i];
        for (std::size_t j = i + 1;
             j < kinds.size() && std::int64_t(kinds[j]->unit->area.x0) - a.unit->area.x0 <= widest; ++j) {
            const keyed_unit_t& b = *kinds[j];
            if (a.first != b.first || a.size != b.size || !stratum::is_adjacent(a.unit->area, b.unit->area))
                continue;
            if (less(a.unit, b.unit) != (a.key() < b.key()) || less(b.unit, a.unit) != (b.key() < a.key()))
                return false;
        }
    }

    std::vector<std::size_t> order(keyed.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::ranges::stable_sort(order, [&keyed](std::size_t a, std::size_t b) { return keyed[a].key() < keyed[b].key(); });
    std::vector<std::shared_ptr<unit::unit_t>> sorted;
    sorted.reserve(list.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(list[i]));
    list = std::move(sorted);
    return true;
}

} // namespace orvane::battle
