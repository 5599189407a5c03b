#include "data/rules/passives.h"

#include "data/record/record_codec.h"
#include "data/tables/lookups.h"
#include "foundation/ovd/ovd_format.h"

#include <algorithm>
#include <cmath>

namespace orvane::data {

namespace {

constexpr std::int32_t condition_exempt_from_slowing = 0x24000004;
constexpr double removal_threshold = -0.1;
constexpr std::uint8_t row_flag_every_target = 0x04;

template <typename Map, typename Each>
void each_row_of_kind(const Map* map, std::int32_t kind, Each each)
{
    if (!map)
        return;
    auto [first, last] = map->equal_range(kind);
    for (auto it = first; it != last; ++it)
        each(it->second);
}

const info::passiveinf_t* row_of(const std::pair<passive_t, std::uint32_t>& entry) { return entry.first.row; }
const info::passiveinf_t* row_of(const stored_passive_t& entry) { return entry.row; }
const info::passiveinf_t* row_of(const info::passiveinf_t* row) { return row; }

// Walks the rows of a kind in the three sources until `visit` answers true.
template <typename Visit>
bool walk_rows(std::int32_t kind, const derived_passive_map_t* derived, const stored_passive_map_t* stored,
               const append_conditions_t* appended, Visit visit)
{
    bool stop = false;
    auto step = [&](const auto& entry) {
        const info::passiveinf_t* row = row_of(entry);
        if (!stop && row)
            stop = visit(*row);
    };
    each_row_of_kind(derived, kind, step);
    each_row_of_kind(stored, kind, step);
    each_row_of_kind(appended ? &appended->entries : nullptr, kind, step);
    return stop;
}

const info::passiveinf_t* find_passive_row(std::int32_t id, std::int32_t second)
{
    for (const info::passiveinf_t& row : info::passive_rows(id))
        if (row.source_id == second)
            return &row;
    return nullptr;
}

void bind_entry(stored_passive_map_t& map, std::map<std::int32_t, std::shared_ptr<const passive_source_t>>& sources,
                std::int32_t id, std::int32_t second, double value)
{
    if (id == 0)
        return;
    auto& source = sources[id];
    if (!source)
        source = std::make_shared<const passive_source_t>(passive_source_t{id});
    const info::passiveinf_t* row = find_passive_row(id, second);
    map.emplace(row ? row->kind : 0, stored_passive_t{id, second, row, source, value});
}

} // namespace

template <>
derived_passive_map_t derived_passive_map_t::select(const item_t& slot, std::int32_t first_kind, std::uint32_t count)
{
    derived_passive_map_t map;
    if (slot.id == 0)
        return map;
    for (const info::passiveinf_t& row : info::passive_rows(slot.id))
        if (row.kind >= first_kind)
            map.emplace(row.kind, std::pair{passive_t{row.id, row.source_id, &row}, count});
    return map;
}

passive_counts_t collect_passives(std::int32_t kind, const derived_passive_map_t* derived,
                                  const stored_passive_map_t* stored, const append_conditions_t* appended)
{
    passive_counts_t counts;
    each_row_of_kind(derived, kind, [&](const auto& entry) {
        if (entry.first.row)
            counts[entry.first.row] += entry.second;
    });
    each_row_of_kind(stored, kind, [&](const stored_passive_t& entry) {
        if (entry.row)
            ++counts[entry.row];
    });
    each_row_of_kind(appended ? &appended->entries : nullptr, kind, [&](const info::passiveinf_t* row) {
        if (row)
            ++counts[row];
    });
    return counts;
}

bool any_passive(std::int32_t kind, const derived_passive_map_t* derived, const stored_passive_map_t* stored,
                 const append_conditions_t* appended, const passive_test_t& test)
{
    return walk_rows(kind, derived, stored, appended, [&](const info::passiveinf_t& row) { return test(row); });
}

bool has_passive_kind(std::int32_t kind, const derived_passive_map_t* derived, const stored_passive_map_t* stored,
                      const append_conditions_t* appended)
{
    return (derived && derived->contains(kind)) || (stored && stored->contains(kind))
           || (appended && appended->entries.contains(kind));
}

bool filter_passives(std::int32_t kind, const derived_passive_map_t& entries, const passive_test_t& predicate)
{
    bool accepted = false;
    each_row_of_kind(&entries, kind, [&](const auto& entry) {
        if (entry.first.row && predicate(*entry.first.row))
            accepted = true;
    });
    return accepted;
}

std::vector<std::int32_t> passive_values(const stored_passive_map_t& map, std::int32_t id)
{
    std::vector<std::int32_t> ids;
    for (const auto& [kind, entry] : map)
        if (id == any_passive_id || entry.id == id)
            ids.push_back(entry.id);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

passive_result_t remove_passive_id(stored_passive_map_t& map, std::int32_t id)
{
    return remove_passives_if(map, [id](const stored_passive_t& entry) { return !entry.row || entry.row->id == id; });
}

passive_result_t count_down_conditions(stored_passive_map_t& map, const passive_counts_t& kind56, bool slowed)
{
    return remove_passives_if(map, [&](stored_passive_t& entry) {
        if (!entry.row)
            return true;
        const info::conditioninf_t* condition = info::find_condition(entry.id);
        if (condition && condition->fixed_turns())
            return false;
        double loss = 1.0;
        if (condition) {
            for (const auto& [row, count] : kind56) {
                if (row->target_id != entry.id)
                    continue;
                // A rate that is not set adds nothing.
                const double rate = std::isnan(row->fvalue[0]) ? 0.0 : row->fvalue[0];
                loss += double(count) * rate;
            }
            if (slowed && entry.id != condition_exempt_from_slowing)
                loss /= 2.0;
        }
        entry.value -= loss;
        return entry.value < removal_threshold;
    });
}

bool moves_by_oust(const info::passiveinf_t& row, bool keep_protected)
{
    return row.transferable_by_oust() && !(keep_protected && (row.flags & row_flag_every_target));
}

bool move_transferable_passives(stored_passive_map_t& source, stored_passive_map_t& destination,
                                bool keep_protected)
{
    bool moved = false;
    for (auto it = source.begin(); it != source.end();) {
        const info::passiveinf_t* row = it->second.row;
        const bool moves = row && moves_by_oust(*row, keep_protected);
        if (moves) {
            destination.emplace(it->first, std::move(it->second));
            it = source.erase(it);
            moved = true;
        } else {
            ++it;
        }
    }
    return moved;
}

void encode_passive_map(ovd::value_writer_t& writer, const stored_passive_map_t& map)
{
    ovd::value_writer_t entries = writer.begin_nested();
    for (const auto& [kind, entry] : map) {
        ovd::value_writer_t triple = entries.begin_nested();
        triple.put_int32(entry.id);
        triple.put_int32(entry.second);
        triple.put_double(entry.value);
        triple.close();
    }
    entries.close();
}

void decode_passive_map(stored_passive_map_t& map, const ovd::value_t& encoded)
{
    map.clear();
    const ovd::elements_t* entries = encoded.elements();
    if (!entries)
        return;
    std::map<std::int32_t, std::shared_ptr<const passive_source_t>> sources;
    for (const ovd::value_t& entry : *entries) {
        const ovd::elements_t* triple = entry.elements();
        if (!triple || triple->size() < 3)
            continue;
        const auto id = (*triple)[0].view().as_int();
        const auto second = (*triple)[1].view().as_int();
        const int kind = (*triple)[2].view().kind();
        const bool number = kind == ovd::kind_int || kind == ovd::kind_uint || kind == ovd::kind_real;
        if (!id.ok || !second.ok || !number)
            continue;
        bind_entry(map, sources, id.value, second.value, (*triple)[2].view().as_double(0.0));
    }
}

void put(ovd::value_writer_t& writer, const stored_passive_map_t& map)
{
    encode_passive_map(writer, map);
}

void get(const codec::reader_t& reader, const ovd::value_t& value, stored_passive_map_t& map)
{
    map.clear();
    std::map<std::int32_t, std::shared_ptr<const passive_source_t>> sources;
    for (const ovd::value_t& entry : codec::elements_of(reader, value)) {
        const auto& triple = codec::elements_of(reader, entry);
        if (triple.size() != 3)
            reader.fail("a passive entry of " + std::to_string(triple.size()) + " values");
        std::int32_t id = 0;
        std::int32_t second = 0;
        double amount = 0.0;
        codec::get(reader, triple[0], id);
        codec::get(reader, triple[1], second);
        codec::get(reader, triple[2], amount);
        bind_entry(map, sources, id, second, amount);
    }
}

} // namespace orvane::data
