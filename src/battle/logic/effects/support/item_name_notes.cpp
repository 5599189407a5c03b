#include "battle/logic/effects/support/item_name_notes.h"

#include "battle/unit/unit.h"
#include "data/items/item_slot.h"
#include "data/tables/row_layouts.h"
#include "foundation/runtime/clock.h"

#include <algorithm>

namespace orvane::battle::logic {

namespace {

constexpr char16_t item_name_colour[] = u"[ffff40]";

std::vector<item_name_note_t>& notes()
{
    static std::vector<item_name_note_t> list;
    return list;
}

bool expired(const item_name_note_t& note, double now)
{
    return !(note.time > now - item_name_lifetime);
}

bool names_user(std::uint32_t who, const unit::unit_t& user)
{
    switch (who >> 24) {
    case 0x00:
        return user.base_race && who == std::uint32_t(user.base_race->id);
    case 0x20:
        return who == std::uint32_t(user.unit_id);
    default:
        return false;
    }
}

bool names_use(std::uint32_t what, std::int32_t used_id, std::int32_t skill_id)
{
    const std::uint32_t top = what >> 24;
    if (top >= 2 && top <= 8)
        return what == std::uint32_t(used_id);
    return top == 0x10 && what == std::uint32_t(skill_id);
}

} // namespace

void note_item_name(std::uint32_t who, std::uint32_t what, const data::item_t& slot)
{
    if (slot.id == 0)
        return;
    const double now = query_clock();
    std::erase_if(notes(), [now](const item_name_note_t& note) { return expired(note, now); });
    notes().push_back({now, who, what, slot.compose_name(data::long_name_format)});
}

void apply_item_name_notes(text_message_t& message, const unit::unit_t& user, std::int32_t used_id,
                           std::int32_t skill_id)
{
    const double now = query_clock();
    std::erase_if(notes(), [&](const item_name_note_t& note) {
        if (names_user(note.who, user) && names_use(note.what, used_id, skill_id)) {
            make_text_tag(message, tag_item, note.name, item_name_colour);
            return true;
        }
        return expired(note, now);
    });
}

const std::vector<item_name_note_t>& item_name_notes()
{
    return notes();
}

void reset_item_name_notes()
{
    notes().clear();
}

} // namespace orvane::battle::logic
