#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// What a slot of the save and load menus says and whether it may be chosen: the rules of a slot
// view apart from its pictures and fonts. Texts are code page 932.
namespace orvane::front {

// A slot view's kind: the marker it carries.
inline constexpr int ordinary_slot_kind = 1;
inline constexpr int quick_slot_kind = 4;
inline constexpr int newest_slot_kind = 5;

// Whether the slot may be decided in the menu's file operation (0 none, 1-5 the operations of
// copying, moving and deleting); with operation 0 the menu's own answer `can_select` holds.
bool slot_selectable(int operation, int slot, bool used, bool can_select);

// "001" for slot 0, "111" for the interrupt slot.
std::string slot_number_text(int slot);
// The title a slot shows: the save's title, or "データ無し" for an empty slot.
std::string slot_title_text(bool used, const std::string& save_title);
// A save's time stamp (FILETIME) in local time, in the locale's date and time formats.
std::string slot_date_text(std::uint64_t filetime);
// The label standing in for a kind's missing marker picture ("Quick", "New"; none for kind 1).
std::string slot_marker_label(int kind);

// The text shortened from its end, a whole character at a time, until `width_of` it is at most
// `max_width`.
std::string cut_text_to_width(std::string_view text, int max_width,
                              const std::function<int(std::string_view)>& width_of);

} // namespace orvane::front
