#include "battle/text/text_message.h"

#include "battle/text/bt_text.h"
#include "battle/text/display_tags.h"
#include "foundation/text/string_cast.h"

#include <iterator>
#include <string>

namespace orvane::battle {

namespace {

constexpr std::u16string_view placeholder_texts[] = {
    u"<unit>", u"<skill>", u"<item>", u"<item2>", u"<trap>", u"<num>", u"<str>", u"<col>",
};
constexpr int placeholder_kinds = int(std::size(placeholder_texts));

// Every occurrence at once: text inserted is never searched again.
void replace_every_placeholder(std::u16string& text, std::u16string_view placeholder, std::u16string_view value)
{
    std::size_t at = text.find(placeholder);
    if (at == std::u16string::npos)
        return;
    std::u16string out;
    out.reserve(text.size() + value.size());
    std::size_t copied = 0;
    for (; at != std::u16string::npos; at = text.find(placeholder, copied)) {
        out.append(text, copied, at - copied);
        out.append(value);
        copied = at + placeholder.size();
    }
    out.append(text, copied, std::u16string::npos);
    text = std::move(out);
}

text_message_t& message_name_tag(text_message_t& message, int kind, std::int32_t name_id, const char16_t* colour)
{
    return make_narrow_text_tag(message, kind, get_bt_text(bt_text_name_group, name_id), colour);
}

bool is_party_name_id(std::int32_t name_id)
{
    return name_id == 10 || name_id == 20 || name_id == 30;
}

} // namespace

text_message_t get_bt_text_plain(std::int32_t id, std::uint32_t index)
{
    const string_t& text = get_bt_text_at(bt_text_message_group, id, index);
    return {reduce_display_tags(widen(text)), 0};
}

text_message_t& make_text_tag(text_message_t& message, int kind, std::u16string_view value, const char16_t* colour)
{
    if (kind < 0 || kind >= placeholder_kinds)
        return message;
    std::u16string inserted;
    if (colour) {
        const std::u16string_view code(colour);
        inserted.reserve(code.size() + value.size() + 2);
        inserted.append(code).append(value).append(colour_end);
    }
    std::u16string_view placeholder = placeholder_texts[kind];
    if (kind == tag_item) {
        if (message.item_count != 0)
            placeholder = placeholder_texts[tag_item2];
        ++message.item_count;
    }
    replace_every_placeholder(message.text, placeholder, colour ? std::u16string_view(inserted) : value);
    return message;
}

text_message_t& make_narrow_text_tag(text_message_t& message, int kind, const string_t& value, const char16_t* colour)
{
    return make_text_tag(message, kind, widen(value), colour);
}

text_message_t& unit_tag_by_name(text_message_t& message, std::int32_t name_id, const char16_t* colour)
{
    return message_name_tag(message, tag_unit, name_id, colour);
}

text_message_t& unit_kind_tag(text_message_t& message, std::int32_t name_id)
{
    return unit_tag_by_name(message, name_id, is_party_name_id(name_id) ? colour_ally : colour_hostile);
}

text_message_t& id_tag(text_message_t& message, std::uint32_t game_id)
{
    const std::uint32_t top = game_id >> 24;
    const auto id = std::int32_t(game_id);
    if (top == 0x00)
        return unit_kind_tag(message, id);
    if (top == 0x01)
        return message_name_tag(message, tag_trap, id, colour_trap);
    if (top >= 0x02 && top <= 0x08)
        return message_name_tag(message, tag_item, id, colour_item);
    if (top == 0x10 || top == 0x12)
        return skill_tag(message, id);
    return message;
}

text_message_t& skill_tag(text_message_t& message, std::int32_t skill_name_id)
{
    return message_name_tag(message, tag_skill, skill_name_id, colour_skill);
}

text_message_t& number_tag(text_message_t& message, std::int32_t number)
{
    const std::string digits = std::to_string(number);
    return make_text_tag(message, tag_num, std::u16string(digits.begin(), digits.end()), nullptr);
}

text_message_t& colour_tag(text_message_t& message, const char16_t* colour)
{
    return make_text_tag(message, tag_col, colour ? std::u16string_view(colour) : std::u16string_view(), nullptr);
}

text_message_t& str_tag(text_message_t& message, const string_t& value)
{
    return make_narrow_text_tag(message, tag_str, value, nullptr);
}

string_t narrow_text(const text_message_t& message)
{
    return string_cast_t<char, char16_t>::cast(message.text);
}

} // namespace orvane::battle
