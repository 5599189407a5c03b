#pragma once
// Range tests: the rule kit's base with the range table filled from a small JSON document and the
// table's own log lines at hand.
#include "battle/kit/rule_test.h"
#include "battle/logic/ranges/range_table.h"
#include "documents/json_document.h"
#include "foundation/log/log.h"
#include "support/temp_folder.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

// The letter of a unit of the floor; '?' for a unit it does not have, '-' for none.
inline char letter_of(const fixture_floor_t& floor, const battle::unit::unit_t* unit)
{
    if (!unit)
        return '-';
    for (const auto& [letter, built] : floor.units)
        if (built.get() == unit)
            return letter;
    return '?';
}
inline std::string letters_of(const fixture_floor_t& floor, const std::vector<std::shared_ptr<battle::unit::unit_t>>& units)
{
    std::string letters;
    for (const auto& unit : units)
        letters += letter_of(floor, unit.get());
    return letters;
}

// "x,y x,y ..." in list order.
inline std::string cells_text(const std::vector<stratum::cell_pos>& cells)
{
    std::string text;
    for (const stratum::cell_pos at : cells)
        text += (text.empty() ? "" : " ") + std::to_string(at.x) + "," + std::to_string(at.y);
    return text;
}

class RangeTest : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        log_enabled = 1;
        log_start();
        battle::logic::reset_range_table();
    }
    void TearDown() override
    {
        battle::logic::reset_range_table();
        RuleTest::TearDown();
    }

    static void use_ranges(std::string_view json)
    {
        const auto bytes = tools::document_from_json(json, "btRange.json");
        battle::logic::fill_range_table(bytes);
    }
    // The range table's log lines.
    static std::string range_log() { return lines_starting_with(read_file_bytes(log_file_path()), "battle\\btRange"); }
};

} // namespace orvane::test
