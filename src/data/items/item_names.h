#pragma once
// Names of worn equipment for the scripts, and the short name as the name orders compare it;
// the slot's own names and texts are on item_t.
#include <cstdint>
#include <string>

namespace orvane::data {

struct item_t;

// The slot's short name with every byte of its text that is no code page 932 character kept
// apart (a lone surrogate per byte), so names with such bytes order by them.
std::u16string short_name_sort_key(const item_t& slot);

// The name of the inventory's item of that kind worn by `wearer`, in the short or long form;
// with `with_plus`, kinds 7 and 8 add a non-zero plus value as "%+d". Empty when none is worn.
std::u16string equip_name(std::int32_t kind, std::int32_t wearer, bool short_form, bool with_plus);

} // namespace orvane::data
