#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orvane {

// One flattened key binding: a group, an index within the group and the bound value.
struct key_binding_triple_t {
    std::int32_t group;
    std::uint32_t index;
    std::int32_t value;

    bool operator==(const key_binding_triple_t&) const = default;
};

// The values of the dungeon's key-configuration record that the key-binding file keeps.
struct key_binding_values_t {
    std::array<std::int32_t, 2> special{};                       // groups -1 and -2
    std::int32_t first = 0;                                       // group 1
    std::array<std::array<std::int32_t, 2>, 14> pairs{};         // groups 2, 3, 4, 5, 5, 6 ... 14
    std::array<std::int32_t, 10> last{};                          // groups 100 ... 109
};

// The file's order: the special values, the first value, the fourteen two-entry lists and the
// last list: 41 triples.
std::vector<key_binding_triple_t> key_binding_triples(const key_binding_values_t& values);
// Stores triples back by group and index; the two lists that share group 5 are filled in
// file order. Unknown groups and indexes are ignored.
void apply_key_binding_triples(std::span<const key_binding_triple_t> triples, key_binding_values_t& values);

// The document: a root array holding the groups, the indexes and the values as three arrays.
std::vector<std::uint8_t> encode_key_bindings(std::span<const key_binding_triple_t> triples);
// The triples of a whole document whose root holds at least three arrays, the first no longer
// than the other two; nothing otherwise.
std::optional<std::vector<key_binding_triple_t>> decode_key_bindings(std::span<const std::uint8_t> document);

// Save file 910 of the write folder. Saving writes through a temporary file, so a failed
// write (false) leaves the previous file in place; loading gives nothing when the file is
// missing or not usable. An unusable file is logged once a load and kept beside itself as
// "<file>.damaged".
bool save_key_bindings(const key_binding_values_t& values);
std::optional<key_binding_values_t> load_key_bindings(const key_binding_values_t& current);
// The file's triples as stored, for readers with rules of their own.
std::optional<std::vector<key_binding_triple_t>> load_key_binding_triples();

} // namespace orvane
