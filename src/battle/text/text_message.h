#pragma once
// Battle-log messages: a template of the message group with its display tags removed, filled
// placeholder by placeholder with names and numbers, most of them in colour spans.
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane::battle {

struct text_message_t {
    std::u16string text;
    // Item names filled so far: the first goes to "<item>", every later one to "<item2>".
    std::int32_t item_count = 0;
};

// Placeholder kinds of make_text_tag.
enum text_tag_kind_t : int {
    tag_unit = 0,  // "<unit>"
    tag_skill = 1, // "<skill>"
    tag_item = 2,  // "<item>", then "<item2>"
    tag_item2 = 3, // "<item2>"
    tag_trap = 4,  // "<trap>"
    tag_num = 5,   // "<num>"
    tag_str = 6,   // "<str>"
    tag_col = 7,   // "<col>"
};

// Colour codes: a span opens with "[rrggbb]" and closes with "[]".
inline constexpr char16_t colour_trap[] = u"[40ff40]";
inline constexpr char16_t colour_skill[] = u"[ff80ff]";
inline constexpr char16_t colour_item[] = u"[ffff40]";
inline constexpr char16_t colour_ally[] = u"[80ffff]";    // the party side (name ids 10, 20, 30)
inline constexpr char16_t colour_hostile[] = u"[ff8000]"; // every other unit
inline constexpr char16_t colour_end[] = u"[]";

// Template `id` of the message group, variant `index`, widened, display tags removed.
text_message_t get_bt_text_plain(std::int32_t id, std::uint32_t index = 0);

// Fills every occurrence of the kind's placeholder with `value`, wrapped in `colour` and "[]"
// unless `colour` is null. A kind of 8 or more changes nothing. Values are inserted as they
// are (a "$" stays a "$").
text_message_t& make_text_tag(text_message_t& message, int kind, std::u16string_view value, const char16_t* colour);
text_message_t& make_narrow_text_tag(text_message_t& message, int kind, const string_t& value, const char16_t* colour);

// Names are entries of the name group.
text_message_t& unit_tag_by_name(text_message_t& message, std::int32_t name_id, const char16_t* colour);
// The party's name ids in the ally colour, any other in the hostile colour.
text_message_t& unit_kind_tag(text_message_t& message, std::int32_t name_id);
// By the id's top byte: unit, trap, item (0x02-0x08) or skill (0x10, 0x12); others change nothing.
text_message_t& id_tag(text_message_t& message, std::uint32_t game_id);
text_message_t& skill_tag(text_message_t& message, std::int32_t skill_name_id);
text_message_t& number_tag(text_message_t& message, std::int32_t number);
// A null colour fills "<col>" with nothing.
text_message_t& colour_tag(text_message_t& message, const char16_t* colour);
text_message_t& str_tag(text_message_t& message, const string_t& value);

// The message in code page 932, as the battle log and the presentation orders take it.
string_t narrow_text(const text_message_t& message);

} // namespace orvane::battle
