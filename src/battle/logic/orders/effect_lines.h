#pragma once
// Small pieces the unit and party effects share: the battle-log line of an amount, the
// command's pre-chosen target, and the side and row tests they read from a unit.
#include "battle/logic/commands/turn_command.h"
#include "battle/text/text_message.h"
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <string>

namespace orvane::info {
struct skillinf_t;
}

namespace orvane::battle::act {
class action_t;
class subject_t;
} // namespace orvane::battle::act

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// Battle text `text` with the unit's name and the amount, truncated, as "%d" in the colour tag.
string_t amount_line(std::int32_t text, const unit::unit_t& unit, double amount);
// Battle texts of the changes of hit points and TP: up, down.
inline constexpr std::int32_t hp_up_text = 26;
inline constexpr std::int32_t hp_down_text = 23;
inline constexpr std::int32_t satiety_up_text = 18;
inline constexpr std::int32_t satiety_down_text = 19;
// Battle texts of a level change: up, down.
inline constexpr std::int32_t level_up_text = 3;
inline constexpr std::int32_t level_down_text = 4;

// The subject's HP change so far, when it has one, as the amount line of its unit.
void log_hp_change(act::action_t& order, const act::subject_t& subject, const unit::unit_t& unit);
// Battle text `text` with the unit's name in its name tag, for more tags to follow.
text_message_t named_message(std::int32_t text, const unit::unit_t& unit);
// Battle text `text` with the unit's name alone.
string_t name_line(std::int32_t text, const unit::unit_t& unit);
// Battle text `text` alone as an effect line of the action.
void push_text_line(act::action_t& order, std::int32_t text);
// Battle text `text` with an item's name in the item tag, without a colour.
string_t item_line(std::int32_t text, const std::u16string& name);

// One log line: the row of the effect (its kind named by `what`) lacks a value it needs, so the
// unit is left alone.
void report_unset_values(const char* what, const info::skillinf_t& row, const unit::unit_t& unit);

// The command names an object that is still there, the one that set the skill off.
bool names_target_object(const turn_command_t* command);

// The unit's current row has the inert flag (byte 70 bit 1).
bool inert_by_row(const unit::unit_t& unit);
// Both units are of the party (some party bit), or neither.
bool on_same_party_side(const unit::unit_t& a, const unit::unit_t& b);

} // namespace orvane::battle::logic
