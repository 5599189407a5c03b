#pragma once
// The message font: its descriptor as the settings, the window slots and the backlog records
// keep it, the setting itself, and the fonts made from it.
#include "device/d3d/font/d3dfont.h"

#include <cstddef>
#include <vector>

namespace orvane::adv {

// Stored by value (68 bytes) in the setting, every window slot and every backlog record.
using MESSAGE_FONT_DESC = d3d::font_descriptor_t;
static_assert(sizeof(MESSAGE_FONT_DESC) == 68);
static_assert(offsetof(MESSAGE_FONT_DESC, baseline_shift) == 60 && offsetof(MESSAGE_FONT_DESC, flags) == 64);

// The message font setting (the window's built-in font until `load_message_font` read another).
MESSAGE_FONT_DESC& message_font_setting();
// The built-in message font: the message set's regular face.
const MESSAGE_FONT_DESC& default_message_font();
// Reads `MessageFont` (exactly 60 bytes, else the built-in font) into the setting, with the
// face's vertical shift and drawing mode, and remakes the current slot's font.
void load_message_font();

// trunc(25 × view scale), and the character cell trunc(1.1 × that).
int message_font_size();
int message_cell_size();

// A font for the descriptor (the caller's reference), or null.
D3DFont* CreateMessageFont(const MESSAGE_FONT_DESC& desc);

// Equal in shift, flags, height (a height of 0 in `a` stands for the current slot's), weight,
// italic, underline, strike-out and face; width and the other fields are not compared.
bool FontDescEquals(const MESSAGE_FONT_DESC& a, const MESSAGE_FONT_DESC& b);

// The current slot's font, made from the setting at the cell height when it has none.
void EnsureSlotFont();
// After the setting changed: a new font for the current slot (the old one kept when none can
// be made), and a slot that follows the setting takes the new descriptor.
void RecreateSlotFont();
// Null when the current slot's font already matches, else a new font (the caller's reference).
D3DFont* FontForDesc(const MESSAGE_FONT_DESC& desc);

// Fonts of backlog records in descriptors other than the slot's, each with its last use.
struct FONT_CACHE_ENTRY {
    D3DFont* font = nullptr; // one reference
    MESSAGE_FONT_DESC desc{}; // as asked for: the font keeps only part of the flags
    double lastUse = 0;
};
std::vector<FONT_CACHE_ENTRY>& font_cache();
// A cached font matching `desc` (its use refreshed), else the current slot's font when it
// matches, else null. No reference is added.
D3DFont* FindCachedFont(const MESSAGE_FONT_DESC& desc);
void ClearFontCache();
// Keeps the four fonts used most recently.
void TrimFontCache();

} // namespace orvane::adv
