#pragma once
// The passive-name line of an equipment item: every passive entry of the item is turned into
// zero, one or two short names (by kind, through the predicates below handed to
// `data::filter_passives`), equal names are counted, and the line lists them in the order met.
#include "data/items/item_slot.h"
#include "data/rules/passives.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvane::camp {

// (name, count) in the order the names were first met.
using name_tally_t = std::vector<std::pair<std::string, std::int32_t>>;
// Counts the name once more, or appends it with count 1; an empty name is no name.
void tally_name(name_tally_t& names, const std::string& name);

// The predicates never accept a row: each adds the names of the rows it is shown to the tally.
// Kind 21: the text 0/`text_id` per row.
data::passive_test_t every_row_predicate(name_tally_t& names, std::int32_t text_id);
// Kinds 2, 62, 3: rows whose key is `key` add element `index` of text 0/`text_id`, its tags
// recoloured blue (amount >= 1) or red (amount < 1) unless the amount is 0.
data::passive_test_t condition_predicate(name_tally_t& names, std::int32_t key, std::int32_t amount,
                                         std::int32_t text_id, std::uint32_t index);
// Kinds 8, 97, 9, 63, 72, 115, 10, 15, 105, 13, 79 (empty for any other kind).
data::passive_test_t kind_predicate(name_tally_t& names, std::int32_t kind);
// Kind 5: rows with amount 1 add their second value in percent to the sum of their key (0-2).
data::passive_test_t element_sum_predicate(std::array<std::int32_t, 3>& sums);

// The names of the item's passive entries in the line's order.
name_tally_t passive_names(const data::item_t& slot);
// T(0, 300) + the first name, then T(0, 301) + each further one (a name counted n times is
// written n times); empty without names.
std::string passive_name_line(const name_tally_t& names);

} // namespace orvane::camp
