#pragma once
// The passive list of a companion's status: every master entry up to the companion's youriki
// rank limit at the highest companion level, in the master row's order; an entry held at the
// asked level and rank shows its name (a set skill with the names of the passives it brings),
// tagged when the companion does not hold it now, and any other entry the locked text.
#include "data/record/record_sections.h"
#include "data/tables/row_layouts.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace orvane::camp {

struct status_line_t {
    bool available = false;
    const info::master_entry_t* entry = nullptr;
    std::string text;
};

// The ids of the unit's master entries held at the level and youriki rank.
std::set<std::int32_t> master_entry_ids(const data::valet_record_t& valet, std::int32_t level, std::int32_t rank);

// The list at level `level` and rank `rank`; entries held there but not now start with `tag`.
std::vector<status_line_t> format_status_lines(const data::valet_record_t& valet, std::int32_t level,
                                               std::int32_t rank, const std::string& tag);

// Whether a passive row of the unit stays out of a set skill's line, `list` being the entries
// the passive list walks.
bool is_hidden_passive(const std::vector<const info::master_entry_t*>& list, const info::passiveinf_t& row);

// The signed set byte of a skill row (byte 78): negative for a set skill.
std::int8_t skill_set_byte(const info::skillinf_t& row);

} // namespace orvane::camp
