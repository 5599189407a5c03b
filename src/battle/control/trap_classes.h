#pragma once
// What a trap does once it takes effect, by its row's class.
#include <cstdint>

namespace orvane::battle {

enum trap_class_t : std::int32_t {
    trap_skill = 1,      // its skill is resolved at once
    trap_exit = 2,       // a floor exit, asked first
    trap_fall = 3,       // a floor exit with a fall, left whatever the answer
    trap_skill_fall = 4, // its skill, then a floor exit with a fall
    trap_silent = 5,     // nothing
};

} // namespace orvane::battle
