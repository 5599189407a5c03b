#pragma once
// The named game documents: btConfig (numbered settings), btParam (AI parameters by id) and
// btMotion (motion entries). Each is read from the data folder on first use and kept.
#include "foundation/ovd/ovd_value.h"
#include "foundation/runtime/random.h"
#include "foundation/types/any_value.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvane::data {

// btConfig: the root array indexed by id; a null element or an id past the end is absent.
std::optional<any::CAny> config_entry(std::int32_t id);
// The entry as a number, or the default when it is absent or of another kind. Integer entries
// are integers only; real entries may be stored as integers too (the writer stores whole reals so).
std::int32_t config_int(std::int32_t id, std::int32_t fallback);
double config_real(std::int32_t id, double fallback);
float config_float(std::int32_t id, float fallback);

// The (integer weight at id, value at id + 1) pairs of a weighted choice.
inline constexpr std::int32_t weighted_pairs_first = 121;
inline constexpr std::int32_t weighted_pairs_count = 8;
inline constexpr std::int32_t alternate_pairs_first = 139;
inline constexpr std::int32_t alternate_pairs_count = 4;

// One value of the eight pairs from 121 (four from 139 with `alternate`), drawn by weight;
// 0 when no weight is positive.
template <class Generator>
std::int32_t pick_config_weighted(Generator& generator, bool alternate)
{
    const std::int32_t first = alternate ? alternate_pairs_first : weighted_pairs_first;
    const std::int32_t count = alternate ? alternate_pairs_count : weighted_pairs_count;
    std::uint32_t total = 0;
    for (std::int32_t i = 0; i < count; ++i)
        total += std::uint32_t(std::max(0, config_int(first + 2 * i, 0)));
    if (total == 0)
        return 0;
    std::uint32_t draw = uniform_below(generator, total);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::uint32_t weight = std::uint32_t(std::max(0, config_int(first + 2 * i, 0)));
        if (draw < weight)
            return config_int(first + 2 * i + 1, 0);
        draw -= weight;
    }
    return 0;
}

// btParam: the node of exactly this id (the root object's member named by the decimal id), or
// an empty node.
const ovd::value_t& param_node(std::int32_t id);
// A skill's btParam node is keyed by its id without bit 23.
inline constexpr std::uint32_t param_id_mask = 0xFF7FFFFF;
double param_real(const ovd::value_t& node, const char* key, double fallback);
// For an array value: the first number at or after the index (past the end: the last element
// when it is a number); a plain number for any index; otherwise the default.
double param_real_indexed(const ovd::value_t& node, const char* key, double fallback, std::size_t index);

struct deliverable_t {
    double weight;
    std::int32_t unit_id;
};
struct deliverable_list_t {
    std::vector<deliverable_t> entries;
    double total = 0.0;
};
// From the node's "deliverable" array, the first object at or after n (past the end: the last
// element when it is an object): each key is a weight w and its array of k ids gives each id
// w / k.
deliverable_list_t deliverable_weights(const ovd::value_t& node, std::size_t n);

// btMotion's root (empty when the document is missing).
const ovd::value_t& motion_document();

// Forgets the three documents; the next use reads them again.
void unload_config_documents();

} // namespace orvane::data
