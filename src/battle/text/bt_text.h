#pragma once
// The dungeon's table of display texts (names, battle-log templates, interface texts), read
// from the data document "btText" on first use and kept until the game-data reset.
#include "foundation/runtime/locks.h"
#include "foundation/text/rc_string.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace orvane::battle {

struct bt_text_group_t {
    std::map<std::int32_t, string_t> texts;
    // The variants of an entry in document order; element 0 is the entry of `texts`.
    std::map<std::int32_t, std::vector<string_t>> lists;
};

struct bt_text_table_t {
    std::map<std::int32_t, bt_text_group_t> groups;
    bool needs_load = true;
};

// Groups the dungeon's code reads by number.
inline constexpr std::int32_t bt_text_name_group = 1;    // the name of every game id
inline constexpr std::int32_t bt_text_message_group = 2; // battle-log templates

bt_text_table_t& bt_text_table();
// Guards the load; created on first use.
CRITICAL_SECTION& bt_text_lock();

// Fills the table when it needs a load. A failed load is not tried again before the reset.
void load_bt_text();
// The load's work once the document is read: decodes it and adds its entries to the table,
// with a warning for each part that is not as expected.
void fill_bt_text(std::span<const std::uint8_t> document);
// Empties the table so that the next lookup loads the document again (the game-data reset).
void reset_bt_text();

// References into the table (or to one shared empty text); nothing is copied.
const string_t& get_bt_text(std::int32_t group, std::int32_t id);
// Index 0 is the entry itself; a single-text entry has no further variants.
const string_t& get_bt_text_at(std::int32_t group, std::int32_t id, std::uint32_t index);
// Variants of a battle-log template: its list's length, 1 for a single text, 0 when absent.
std::size_t bt_text_variant_count(std::int32_t id);

} // namespace orvane::battle
