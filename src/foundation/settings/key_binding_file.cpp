#include "foundation/settings/key_binding_file.h"

#include "foundation/files/data_file.h"
#include "foundation/files/path_table.h"
#include "foundation/log/log.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/ovd/ovd_writer.h"
#include "platform/fs/damaged_copy.h"
#include "platform/fs/native_path.h"

#include <algorithm>

namespace orvane {

namespace {

constexpr int key_binding_save_number = 910;

// The group of each of the fourteen two-entry lists; the fourth and fifth share 5.
constexpr std::array<std::int32_t, 14> pair_groups{2, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr std::int32_t last_group_first = 100;

std::filesystem::path key_binding_file_path()
{
    return platform::fs::native_path(resolve_write_path(write_path_table, 1, key_binding_save_number));
}

// The file stays where it is until the player saves new bindings over it; a copy beside it
// keeps it even then.
void report_damaged_key_bindings(std::span<const std::uint8_t> bytes)
{
    const std::filesystem::path file = key_binding_file_path();
    const std::filesystem::path copy =
        platform::fs::keep_damaged_copy(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    const std::string kept = copy.empty() ? "no copy could be kept" : "kept as " + copy.string();
    log_printf("%s: error: damaged key configuration file, the default keys are used; the file as found is %s",
               file.string().c_str(), kept.c_str());
}

} // namespace

std::vector<key_binding_triple_t> key_binding_triples(const key_binding_values_t& values)
{
    std::vector<key_binding_triple_t> triples;
    triples.reserve(3 + 2 * pair_groups.size() + values.last.size());
    triples.push_back({-1, 0, values.special[0]});
    triples.push_back({-2, 0, values.special[1]});
    triples.push_back({1, 0, values.first});
    for (std::size_t list = 0; list < pair_groups.size(); ++list)
        for (std::uint32_t entry = 0; entry < 2; ++entry)
            triples.push_back({pair_groups[list], entry, values.pairs[list][entry]});
    for (std::size_t k = 0; k < values.last.size(); ++k)
        triples.push_back({last_group_first + std::int32_t(k), 0, values.last[k]});
    return triples;
}

void apply_key_binding_triples(std::span<const key_binding_triple_t> triples, key_binding_values_t& values)
{
    // Group 5 names two lists: an entry's first occurrence fills the first, the next the second.
    std::array<int, 2> group5_seen{};
    for (const auto& t : triples) {
        if (t.group == -1 || t.group == -2) {
            values.special[std::size_t(-t.group - 1)] = t.value;
        } else if (t.group == 1) {
            values.first = t.value;
        } else if (t.group >= last_group_first && t.group < last_group_first + std::int32_t(values.last.size())) {
            values.last[std::size_t(t.group - last_group_first)] = t.value;
        } else if (t.index < 2) {
            auto found = std::find(pair_groups.begin(), pair_groups.end(), t.group);
            if (found == pair_groups.end())
                continue;
            std::size_t list = std::size_t(found - pair_groups.begin());
            if (t.group == 5 && group5_seen[t.index]++ % 2 == 1)
                ++list;
            values.pairs[list][t.index] = t.value;
        }
    }
}

std::vector<std::uint8_t> encode_key_bindings(std::span<const key_binding_triple_t> triples)
{
    ovd::value_writer_t root;
    {
        ovd::value_writer_t groups = root.begin_nested();
        for (const auto& t : triples)
            groups.put_int32(t.group);
    }
    {
        ovd::value_writer_t indexes = root.begin_nested();
        for (const auto& t : triples)
            indexes.put_uint32(t.index);
    }
    {
        ovd::value_writer_t bound = root.begin_nested();
        for (const auto& t : triples)
            bound.put_int32(t.value);
    }
    std::vector<std::uint8_t> bytes;
    root.append_encoded(bytes);
    return bytes;
}

std::optional<std::vector<key_binding_triple_t>> decode_key_bindings(std::span<const std::uint8_t> document)
{
    ovd::decode_fault_t fault;
    ovd::value_t root = ovd::decode(document.data(), document.data() + document.size(), false, &fault);
    const ovd::value_t& groups = root[0];
    const ovd::value_t& indexes = root[1];
    const ovd::value_t& bound = root[2];
    // A cut document would leave the bindings it lost without any key.
    if (fault.reason || !groups.is_array() || !indexes.is_array() || !bound.is_array()
        || groups.size() > indexes.size() || groups.size() > bound.size())
        return std::nullopt;
    std::vector<key_binding_triple_t> triples;
    triples.reserve(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i)
        triples.push_back({groups[i].view().int_or(0), read_uint_or(indexes[i].view(), 0), bound[i].view().int_or(0)});
    return triples;
}

bool save_key_bindings(const key_binding_values_t& values)
{
    std::vector<std::uint8_t> bytes = encode_key_bindings(key_binding_triples(values));
    return write_save_file(key_binding_save_number, bytes);
}

std::optional<std::vector<key_binding_triple_t>> load_key_binding_triples()
{
    // A player who never changed the bindings has no file: that is no fault to log.
    if (!save_file_exists(key_binding_save_number))
        return std::nullopt;
    auto bytes = read_save_file(key_binding_save_number);
    if (!bytes) {
        log_printf("%s: error: key configuration file cannot be read, the default keys are used",
                   key_binding_file_path().string().c_str());
        return std::nullopt;
    }
    auto triples = decode_key_bindings(*bytes);
    if (!triples)
        report_damaged_key_bindings(*bytes);
    return triples;
}

std::optional<key_binding_values_t> load_key_bindings(const key_binding_values_t& current)
{
    auto triples = load_key_binding_triples();
    if (!triples)
        return std::nullopt;
    key_binding_values_t values = current;
    apply_key_binding_triples(*triples, values);
    return values;
}

} // namespace orvane
