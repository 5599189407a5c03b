#pragma once
// The resist passives of enemy races, shared by every npc of one tens digit: races 110-199 and
// 310-399 fall into ten families by (race mod 100) / 10, and each family keeps one list for as
// long as any unit holds it.
#include "data/rules/passives.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace orvane::battle::unit {

// The resist rows of one race: its kind-3 and kind-5 rows, by the side (0-2) they count for.
struct resist_set_t {
    std::array<data::derived_passive_map_t, 3> kind3;
    std::array<data::derived_passive_map_t, 3> kind5;
};

class complete_resist_passives_t {
public:
    explicit complete_resist_passives_t(std::int32_t digit) : digit(digit) {}

    const std::int32_t digit;
    // Entry side group x 10 + units digit (side group 1 for races 110-199, 0 for 310-399);
    // disengaged until built, null when built without rows.
    std::array<std::optional<std::unique_ptr<const resist_set_t>>, 20> entries;
};

// Whether the race has a resist family: 110-199 or 310-399.
bool has_resist_family(std::int32_t race_id);
std::int32_t resist_digit(std::int32_t race_id);

// The family's list: the one a unit still holds, else a new one.
std::shared_ptr<complete_resist_passives_t> resist_family(std::int32_t digit);

// The race's entry of the list, built on first use: null for a race of another family or
// without resist rows.
const resist_set_t* resist_set(complete_resist_passives_t& list, std::int32_t race_id);

} // namespace orvane::battle::unit
