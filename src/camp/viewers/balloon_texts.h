#pragma once
// The texts the help balloon's item and skill contents are made of: table texts filled as
// templates, colour tags, the modifier summary of equipment, one effect of a skill, the shortcut
// note and the blanking of the table's pattern.
#include "battle/text/template_fill.h"
#include "data/items/item_slot.h"
#include "data/record/record_sections.h"
#include "data/tables/row_layouts.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <regex>
#include <string>

namespace orvane::camp {

// The item whose name some texts borrow.
inline constexpr std::int32_t special_item = 0x21000062;

// Colour tags ("[rrggbb]") of the balloon's texts.
inline constexpr char gain_tag[] = "[3f7fff]";
inline constexpr char loss_tag[] = "[ff3f3f]";
inline constexpr char extra_marker_tag[] = "[037251]";
inline constexpr char damage_tag[] = "[ff4020]";
inline constexpr char recovery_tag[] = "[4020ff]";
inline constexpr char other_effect_tag[] = "[3f7f3f]";
// Returns to the text's own colour.
inline constexpr char colour_end[] = "[]";

// Code page 932 text and its wide form (for the regular expressions).
std::wstring wide_text(const std::string& text);
std::string narrow_text(const std::wstring& text);

// btText group `group` entry `id`, element `index` (element 0 without it); empty when missing.
std::string table_text(std::int32_t group, std::int32_t id, std::uint32_t index = 0);
// Code page 932 text and its wide form (for the regular expressions).
std::wstring wide_text(const std::string& text);
std::string narrow_text(const std::wstring& text);

// btText group 0 entry `id` filled with the arguments in their order (only the conversions that
// match them are filled).
std::string filled_text(std::int32_t id, std::initializer_list<battle::template_arg_t> args);

// Item-table fields the balloon reads: the modifier word (four 4-bit fields, lowest first) with
// its four amounts, the value of kind 6, the stack limit and the class id.
std::uint32_t modifier_word(const info::unitinf_t& row);
float modifier_amount(const info::unitinf_t& row, int field);
float kind6_value(const info::unitinf_t& row);

// Sums per subject (0 to 2) of the item's kind-5 entries with amount 1, in percent.
using element_sums_t = std::array<std::int32_t, 3>;
element_sums_t element_sums(const data::item_t& slot);
// The flat and rate modifiers per parameter, then the element sums; empty when there are none.
std::string modifier_text(const data::item_t& slot);

// The member's shortcut slots (1 to 9, then 0) that hold the key, inside btText 0/196; empty
// for key id 0, a member other than 10 and 20, or no slot.
std::string shortcut_slots_text(const data::shortcut_t& key, std::int32_t member, const data::shortcuts_t& shortcuts);

// One effect of a skill: its coloured label, strength and turns; empty for an effect without a
// label. `plain` leaves the numbers out.
std::string effect_text(const info::skillinf_t& row, bool plain);

// Replaces every match of a table pattern by a space, matching on the widened text. A pattern
// that does not compile logs one line and leaves texts unchanged.
class pattern_blanker_t {
public:
    explicit pattern_blanker_t(const std::string& pattern);
    std::string blank(const std::string& text) const;

private:
    std::optional<std::wregex> expression_;
};
// The blanker of btText 0/246, made on first use and again when the table's pattern changed.
std::string blank_pattern(const std::string& text);

} // namespace orvane::camp
