#include "data/items/item_names.h"

#include "data/items/item_list.h"
#include "data/tables/display_text.h"
#include "device/d3d/font/font_markup.h"
#include "platform/text/cp932.h"
#include "platform/text/cp932_sort_key.h"

#include <string>

namespace orvane::data {

namespace {

// Element `element` of the id's name entry, the entry itself when that element is empty, cut
// to `width` characters shown (its colour and icon tags are no characters).
using widen_t = std::u16string (*)(std::string_view);

std::u16string name_of(std::int32_t id, std::int32_t element, std::int32_t width, widen_t widen)
{
    std::string narrow = display_text(name_group, id, std::uint32_t(std::max(element, 0)));
    if (narrow.empty() && element != 0)
        narrow = display_text(name_group, id, 0);
    if (width >= 0)
        narrow = d3d::cut_shown_characters(narrow, std::size_t(width));
    return widen(narrow);
}

// Whose entry the slot shows: an unidentified item's class, else its own id.
std::int32_t shown_entry(const item_t& slot)
{
    return !slot.is_identified() && slot.row ? slot.row->graphic_id : slot.id;
}

// An element of the slot's entry as it stands; empty for an empty slot.
std::u16string entry_text(const item_t& slot, std::uint32_t element)
{
    if (slot.id == 0)
        return {};
    return platform::text::cp932_to_utf16(display_text(name_group, shown_entry(slot), element));
}

std::u16string ascii(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

std::u16string plus_text(std::int32_t level)
{
    return ascii((level > 0 ? "+" : "") + std::to_string(level));
}

bool shows_plus(const item_t& slot)
{
    return slot.is_equipment() && (slot.kind() == 7 || slot.kind() == 8) && slot.level != 0;
}

std::u16string compose(const item_t& slot, const name_format_t& format, widen_t widen)
{
    if (slot.id == 0)
        return {};
    if (!slot.is_identified())
        return name_of(shown_entry(slot), format.unidentified_element, format.unidentified_width, widen);
    std::u16string name = name_of(slot.id, format.element, format.width, widen);
    if (format.show_plus && shows_plus(slot))
        name += plus_text(slot.level);
    if (format.show_appends)
        name.append(std::size_t(slot.append_count()), u'*');
    return name;
}

} // namespace

std::u16string item_t::compose_name(const name_format_t& format) const
{
    return compose(*this, format, platform::text::cp932_to_utf16);
}

std::u16string short_name_sort_key(const item_t& slot)
{
    return compose(slot, short_name_format, platform::text::cp932_to_utf16_keeping_bad_bytes);
}

std::u16string item_t::name_with_count() const
{
    std::u16string name = short_name();
    if (!is_equipment() && count() != 1)
        name += ascii(" x" + std::to_string(count()));
    return name;
}

std::u16string item_t::description() const
{
    return entry_text(*this, description_element);
}

std::u16string item_t::item_text() const
{
    return entry_text(*this, item_text_element);
}

std::u16string equip_name(std::int32_t kind, std::int32_t wearer, bool short_form, bool with_plus)
{
    if (kind < 7 || kind > 9)
        return {};
    const item_t* worn = item_list_t::unpack(item_list_id::inventory).find_equipped(wearer, kind - 7);
    if (!worn)
        return {};
    name_format_t format = short_form ? short_name_format : long_name_format;
    format.show_plus = with_plus;
    format.show_appends = 0;
    return worn->compose_name(format);
}

} // namespace orvane::data
