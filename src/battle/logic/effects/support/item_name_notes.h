#pragma once
// The names of items just used from a menu, kept for a short time for the battle-log message of
// the skill the use starts. One list for the whole process, used on the main thread only.
#include "battle/text/text_message.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::data {
struct item_t;
}

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

struct item_name_note_t {
    double time; // query_clock seconds when noted
    std::uint32_t who;  // the user's base row id (top byte 0) or its object id (top byte 0x20)
    std::uint32_t what; // an item id (top byte 2-8) or a skill id (top byte 0x10)
    std::u16string name;
};

// A note is of no use once it is this old.
inline constexpr double item_name_lifetime = 30.0;

// Notes the slot's long name; nothing for an empty slot. Notes 30 seconds old or older leave at
// the same time, so that a process that never shows such a message does not keep them all.
void note_item_name(std::uint32_t who, std::uint32_t what, const data::item_t& slot);
// Fills the item tag with each note matching the user and the used item or skill, in time order,
// and takes those notes out together with the unmatched ones 30 seconds old or older.
void apply_item_name_notes(text_message_t& message, const unit::unit_t& user, std::int32_t used_id,
                           std::int32_t skill_id);
const std::vector<item_name_note_t>& item_name_notes();
void reset_item_name_notes();

} // namespace orvane::battle::logic
