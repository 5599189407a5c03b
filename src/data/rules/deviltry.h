#pragma once
// The summon (deviltry) index: which deviltry rows a party with a given summon key may use.
#include "data/tables/tables.h"

#include <cstdint>
#include <map>
#include <vector>

namespace orvane::info {

// Keeps copies of its rows, so an index cached across a reload of the tables never reads the
// released table (it goes on showing the rows it was built from).
class deviltry_index_t {
public:
    // The rows whose value is at most `key`, in table order.
    explicit deviltry_index_t(std::int32_t key);
    deviltry_index_t(const deviltry_index_t&) = delete;
    deviltry_index_t& operator=(const deviltry_index_t&) = delete;

    std::int32_t key() const { return key_; }
    const std::vector<const deviltryinf_t*>& entries() const { return entries_; }
    std::vector<std::int32_t> entry_ids() const;
    // The largest gauge cap among the entries; 0 without entries.
    std::int32_t maximum() const { return maximum_; }
    // The gain of the first DP bound above `dp`; past the last bound the last gain; 1 without
    // bounds.
    float gain_for(std::int32_t dp) const;

private:
    std::int32_t key_;
    std::vector<deviltryinf_t> rows_;
    std::vector<const deviltryinf_t*> entries_; // into rows_
    std::int32_t maximum_ = 0;
    std::map<std::int32_t, float> gain_by_bound_;
};

// The key whose index gives the DP cap.
inline constexpr std::int32_t deviltry_cap_key = 99;

// The DP cap: the maximum of the index built for deviltry_cap_key.
float deviltry_cap();

// The program-wide change counter of the summon data.
std::int32_t summon_change_count();
void note_summons_changed();

} // namespace orvane::info
