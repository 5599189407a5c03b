#pragma once
// Whether a skill row can do anything to a target: the class test of the row's effect kind,
// asked once per target unit and cache. The effect classes register their tests here; a kind
// whose test is not registered applies to nobody.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace orvane::info {
struct skillinf_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// 0 applies (the target is marked), 1 applies (the row is collected), 2 applies, 3 does not.
using class_test_t = std::function<std::int32_t(unit::unit_t& user, const unit::unit_t& target, const info::skillinf_t& row)>;

// Replaces the kind's test; an empty one takes it out. The built effect classes' judges (the
// attack, the floor detection of kind 16, the trap laying of kind 63, the field states, ...) are
// registered from the start.
void register_class_test(std::int32_t effect_kind, class_test_t test);
// The registered test of the kind, or null.
const class_test_t* class_test(std::int32_t effect_kind);

struct applicability_target_t {
    std::shared_ptr<unit::unit_t> unit;
    bool marked = false;
};
using applicability_cache_t = std::map<const unit::unit_t*, std::int32_t>;

// Rows with byte 86 bit 5, or without byte 85 bit 4, apply to nobody. `collected` (may be null)
// takes the row's value at byte 80 when the test answers 1.
bool row_applies_to_target(unit::unit_t& user, applicability_target_t& target, const info::skillinf_t& row,
                           applicability_cache_t& cache, std::set<std::int32_t>* collected);

// The class test's result for the target through the cache: 3 for a row that is not considered,
// a kind without a test, no target or a target whose side the row refuses.
std::int32_t cached_class_test(unit::unit_t& user, const unit::unit_t* target, const info::skillinf_t& row,
                               applicability_cache_t& cache);

} // namespace orvane::battle::logic
