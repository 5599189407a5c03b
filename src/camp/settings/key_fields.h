#pragma once
// The key configuration's fields by address (kind, index): kind is the command a field binds
// (1 to 14, the direction keys 50 to 57, the extra commands 100 to 109) and index its slot. The
// key configuration menus read, clear, assign and collect fields through these walks; every key
// they store is stored with its right-hand modifier as the left-hand one.
#include "battle/keys/key_config.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace orvane::camp {

using keycfg_t = data::KEYCFG;

inline constexpr int kc_keyboard = keycfg_t::keyboard_kind;
inline constexpr int kc_pad = keycfg_t::pad_kind;

// Called with a field's key code (0 none) and its address; true stops the walk.
using kc_key_visitor_t = std::function<bool(std::uint8_t& key, int kind, int index)>;
// Called with a field's pad button number (from 0; -1 none) and its address; a changed number is
// stored back (plus 1) when it is a button the record can hold. True stops the walk.
using kc_button_visitor_t = std::function<bool(int& button, int kind, int index)>;

// Every keyboard field in storage order: command 1, command 2, the direction keys 50 to 57,
// commands 3 to 14 (command 5 twice), the extra commands 100 to 109. True when stopped.
bool kc_visit_keys(keycfg_t& record, const kc_key_visitor_t& visit);
// Every pad field: commands 1 to 14 in the same order.
bool kc_visit_buttons(keycfg_t& record, const kc_button_visitor_t& visit);

// Copies the key of the first field with the address; false (and `out` unchanged) when no field
// has it.
bool kc_find_byte(keycfg_t& record, int kind, int index, std::uint8_t& out);
// The first field's button with the address, or -1 for none or no such field.
int kc_find_button(keycfg_t& record, int kind, int index);

// Sets every field with the address to none on the device, then stores the extra commands' keys
// again through the modifier rule; true when a field had the address.
bool kc_clear_byte(keycfg_t& record, int kind, int index);
bool kc_clear_button(keycfg_t& record, int kind, int index);
bool kc_clear(keycfg_t& record, int device, int kind, int index);

// Stores the key (through the modifier rule) or button in every field with the address; true
// when a field had it. A button outside 0-126 is never stored.
bool kc_assign(keycfg_t& record, int device, int kind, int index, int code);

// Frees the key (stored form) or button from every field of the listed commands that holds it,
// whichever slot that is.
void kc_take_from(keycfg_t& record, int device, int code, const std::vector<int>& kinds);

// The slots of the command on the device, each with whether something is bound there.
std::map<int, bool> kc_collect_slots(keycfg_t& record, int device, int kind);

// Every key (or button) of `record` replaced by `source`'s at the same address.
void kc_copy_keys(keycfg_t& record, keycfg_t& source);
void kc_copy_buttons(keycfg_t& record, keycfg_t& source);

// After a change: the shared-key links made again and the key file written; a failed write keeps
// the live change and logs one line.
void kc_store(keycfg_t& record);

} // namespace orvane::camp
