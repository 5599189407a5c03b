#pragma once
// The passive rules that strike a unit's candidates: skills allowed only inside a band of the
// unit's health, skills forbidden or made once-only while it has (or lacks) another passive, and
// an enemy's skills that a chance, decided once per id, forbids or makes once-only.
#include "foundation/runtime/random.h"

#include <cstdint>
#include <vector>

namespace orvane::info {
struct passiveinf_t;
struct skillinf_t;
} // namespace orvane::info
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// A skill the unit may try: its id and weight (percent; 100 always), whether it was carried
// over from an entry a passive replaced, and its row once looked up.
struct skill_candidate_t {
    std::int32_t skill_id = 0;
    float weight = 0.0f;
    bool carried = false;
    const info::skillinf_t* row = nullptr;
};

// Chances of kind 122 not yet decided draw from `generator`.
void collect_passive_effects(unit::unit_t& unit, std::vector<skill_candidate_t>& candidates,
                             Xorshift::xorshift_t<64>& generator);
// The same rules over passive rows, by the id each kind names (kinds 87, 116, 130 the sixth
// word, 140 and 141 the fifth, others 0).
void filter_passive_candidates(unit::unit_t& unit, std::vector<const info::passiveinf_t*>& candidates,
                               Xorshift::xorshift_t<64>& generator);

} // namespace orvane::battle::logic
