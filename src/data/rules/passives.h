#pragma once
// Passive maps: a unit's standing abilities and its conditions, as rows of the passive table
// grouped by their kind. Three sources make up a unit's passives: the derived map (from its race,
// level and equipment), the stored map (entries added in play, saved with their owner) and the
// conditions that the floor appends to every unit.
#include "data/items/item_slot.h"
#include "data/tables/row_layouts.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/ovd/ovd_writer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace orvane::data {

namespace codec {
struct reader_t;
}

// Any passive id, for the queries that take one.
inline constexpr std::int32_t any_passive_id = info::unset_int;

// A derived entry: the passive id, the row's second field and the row.
struct passive_t {
    std::int32_t id = 0;
    std::int32_t second = 0;
    const info::passiveinf_t* row = nullptr;
};

// A multimap keyed by passive kind.
template <typename Key, typename Value>
class multimap_ex : public std::multimap<Key, Value> {
public:
    using std::multimap<Key, Value>::multimap;

    // The passive rows of an item (those of its id) whose kind is at least `first_kind`, each
    // with `count`.
    static multimap_ex select(const item_t& slot, std::int32_t first_kind, std::uint32_t count);
};

// Kind -> (entry, count); held by shared pointer by the units that derive it.
using derived_passive_map_t = multimap_ex<std::int32_t, std::pair<passive_t, std::uint32_t>>;
template <>
derived_passive_map_t derived_passive_map_t::select(const item_t& slot, std::int32_t first_kind, std::uint32_t count);
using shared_derived_map_t = std::shared_ptr<const derived_passive_map_t>;

// What applied a stored entry: entries of one application share it and are told apart from other
// applications by its identity.
struct passive_source_t {
    std::int32_t id = 0;
};

struct stored_passive_t {
    std::int32_t id = 0;
    std::int32_t second = 0;
    const info::passiveinf_t* row = nullptr; // null when no row matches any more
    std::shared_ptr<const passive_source_t> source;
    double value = 0.0; // strength, or the remaining count of a counted passive
};

// Kind -> stored entry. Saved as an array of [passive id, second field, value] triples.
class stored_passive_map_t : public std::multimap<std::int32_t, stored_passive_t> {
public:
    using std::multimap<std::int32_t, stored_passive_t>::multimap;
};

// Kind -> row: the conditions the floor adds to every unit.
struct append_conditions_t {
    std::multimap<std::int32_t, const info::passiveinf_t*> entries;
};

// Whether a change removed anything, and the sorted distinct passive ids held just before it.
struct passive_result_t {
    bool changed = false;
    std::vector<std::int32_t> previous;
};

// Row -> how many entries of the asked kind carry it.
using passive_counts_t = std::map<const info::passiveinf_t*, std::uint32_t>;
using passive_test_t = std::function<bool(const info::passiveinf_t&)>;

// Any map may be null. Entries without a row take no part.
passive_counts_t collect_passives(std::int32_t kind, const derived_passive_map_t* derived,
                                  const stored_passive_map_t* stored, const append_conditions_t* appended);
// True at the first row of the kind (derived, then stored, then appended) the test accepts.
bool any_passive(std::int32_t kind, const derived_passive_map_t* derived, const stored_passive_map_t* stored,
                 const append_conditions_t* appended, const passive_test_t& test);
bool has_passive_kind(std::int32_t kind, const derived_passive_map_t* derived, const stored_passive_map_t* stored,
                      const append_conditions_t* appended);
// Runs the predicate over every row of the kind in the map (for its side effects); true when it
// accepted any.
bool filter_passives(std::int32_t kind, const derived_passive_map_t& entries, const passive_test_t& predicate);

// The sorted distinct passive ids of the entries with that id (any_passive_id: of every entry).
std::vector<std::int32_t> passive_values(const stored_passive_map_t& map, std::int32_t id = any_passive_id);
// Erases the entries the test accepts (it may change the entries it keeps); the result holds
// the ids from before the first removal.
template <class Remove>
passive_result_t remove_passives_if(stored_passive_map_t& map, Remove remove)
{
    passive_result_t result;
    for (auto entry = map.begin(); entry != map.end();) {
        if (!remove(entry->second)) {
            ++entry;
            continue;
        }
        if (!result.changed) {
            result.changed = true;
            result.previous = passive_values(map);
        }
        entry = map.erase(entry);
    }
    return result;
}
// Erases every entry of the passive id and every entry without a row.
passive_result_t remove_passive_id(stored_passive_map_t& map, std::int32_t id);
// One tick of the condition countdown. Entries without a row go; entries of a fixed-turn condition
// keep their value; others lose 1.0 plus count x rate of every kind-56 row aimed at their
// condition, the whole step halved when slowed (except for condition 0x24000004); an entry
// without a condition row loses exactly 1.0; below -0.1 an entry goes.
passive_result_t count_down_conditions(stored_passive_map_t& map, const passive_counts_t& kind56, bool slowed);
// Whether an entry of the row moves by oust: the row is transferable, and with `keep_protected`
// it does not apply to every target (byte 44 bit 2).
bool moves_by_oust(const info::passiveinf_t& row, bool keep_protected);
// Moves every entry whose row is transferable by oust into the destination; with `keep_protected`
// the entries whose row applies to every target (byte 44 bit 2) stay. True when any moved.
bool move_transferable_passives(stored_passive_map_t& source, stored_passive_map_t& destination,
                                bool keep_protected);

// The saved form: an array of [passive id, second field, value]. Decoding binds each entry to the
// row with that id and second field (none when nothing matches), skips id 0 and entries that are
// not three numbers, and gives the entries of one id one source.
void encode_passive_map(ovd::value_writer_t& writer, const stored_passive_map_t& map);
void decode_passive_map(stored_passive_map_t& map, const ovd::value_t& encoded);

// The game record's sections hold stored maps; a damaged one is a game_record_error there.
void put(ovd::value_writer_t& writer, const stored_passive_map_t& map);
void get(const codec::reader_t& reader, const ovd::value_t& value, stored_passive_map_t& map);

} // namespace orvane::data
