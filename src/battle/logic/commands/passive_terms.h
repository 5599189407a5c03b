#pragma once
// Small reads of passive entries that the attack's rules share: a real that is not set counts as
// 0, the extreme pair of a set of terms, and the conditions a unit holds.
#include "data/tables/row_layouts.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// The entry's real at 0x20 + 4 x index (0 when unset); an index outside 0-2 reads 0.
double entry_real(const info::passiveinf_t& entry, std::size_t index);

// Terms summed as the largest one at 0 or above plus the smallest one below 0.
class extreme_terms_t {
public:
    void add(double term);
    double sum() const { return largest_ + smallest_; }

private:
    double largest_ = 0.0;
    double smallest_ = 0.0;
};

// The ids of the conditions stored on the unit (passive ids with the top byte 0x24), ascending.
std::vector<std::int32_t> held_condition_ids(const unit::unit_t& unit);

} // namespace orvane::battle::logic
