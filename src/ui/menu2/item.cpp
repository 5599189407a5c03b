#include "ui/menu2/item.h"

namespace orvane::menu2 {
namespace {

constexpr D3DCOLOR highlight_colour = 0xFF40FF80;
constexpr D3DCOLOR plain_shadow = 0xFF7F7F7F;

D3DCOLOR half_brightness(D3DCOLOR colour) { return (colour & 0xFF000000) | ((colour >> 1) & 0x007F7F7F); }

} // namespace

void CMenu2Item::touch()
{
    if (++changes_ == 0)
        ++changes_;
}

void CMenu2Item::set_position(float x, float y)
{
    if (position_ == point_t{x, y})
        return;
    position_ = {x, y};
    layout_flags |= item_needs_layout;
}

CMenu2Item make_item_data(std::uint32_t layout_flags, std::string text, D3DCOLOR colour, any::CAny value)
{
    CMenu2Item item;
    item.layout_flags = layout_flags;
    item.text = std::move(text);
    item_data_set_color(item, colour);
    item.value = std::move(value);
    return item;
}

CMenu2Item make_item_data_plain(std::uint32_t layout_flags, std::string text, any::CAny value)
{
    CMenu2Item item = make_item_data(layout_flags, std::move(text), 0xFFFFFFFF, std::move(value));
    item.shadow = plain_shadow;
    return item;
}

void item_data_set_color(CMenu2Item& item, D3DCOLOR colour)
{
    item.colour = item.selected_colour = colour;
    item.shadow = half_brightness(colour);
    item.touch();
}

void item_data_set_highlight(CMenu2Item& item)
{
    item.colour = item.selected_colour = item.shadow = highlight_colour;
    item.touch();
}

} // namespace orvane::menu2
