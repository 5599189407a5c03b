#pragma once
// One item as the lists, the floor and the scripts hold it: the item id, its unit-table row and
// the words that differ between equipment (owner, level, appends) and other items (count, rot).
#include "data/tables/row_layouts.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvane::data {

// Bits of an item's flag word.
enum item_flag : std::uint32_t {
    item_equipment = 0x01,    // owner, level and appends in place of count and rot
    item_unidentified = 0x08, // bits 3-4 both clear: the row says whether it is identified
    item_identified = 0x10,
    item_cursed = 0x20,
    item_worn_cursed = item_equipment | item_cursed,
    item_second_flag = 0x200, // byte 1 bit 1, set by append 19
    item_identification_bits = item_unidentified | item_identified,
};

// Append ids with a meaning of their own.
inline constexpr std::int32_t curse_append = 41;
inline constexpr std::int32_t second_flag_append = 19;

// How an item's name is composed: which name of btText group 1 and how wide, what an
// unidentified item shows, and what is added to the name.
struct name_format_t {
    std::int32_t icon = 0;               // reserved: no icon mark-up
    std::int32_t element = 3;            // the name's element (3 short, 5 long; 0 when empty)
    std::int32_t width = 8;              // at most this many characters
    std::int32_t unidentified_element = 3; // of the item class's entry
    std::int32_t unidentified_width = 8;
    std::int32_t show_plus = 0;          // "%+d" of a non-zero plus value (kinds 7 and 8)
    std::int32_t show_appends = 0;       // one "*" per append
    std::int32_t reserved = 0;
};
inline constexpr name_format_t short_name_format{0, 3, 8, 3, 8, 1, 1, 0};
inline constexpr name_format_t long_name_format{0, 5, 10, 3, 8, 1, 1, 0};
inline constexpr name_format_t floor_label_format{0, 3, 8, 3, 8, 0, 0, 0};

struct item_t {
    using record_tag = void;
    std::int32_t id = 0; // top byte category, bits 20-23 sub-category; 0: empty
    const info::unitinf_t* row = nullptr;
    std::uint32_t flags = 0;
    std::int32_t owner_or_count = 0; // equipment: the wearer's id, 0 not worn; others: stack count
    std::int32_t level = 0;          // equipment: plus value
    float rot = 0.0f;                // other items
    std::array<std::int32_t, 2> appends{}; // equipment; <= 0 empty

    item_t() = default;
    // Creation mode 1 makes the item unidentified, 2 and up identified (for a row with an id).
    explicit item_t(const info::unitinf_t* row, int mode = 0);

    bool is_equipment() const { return flags & item_equipment; }
    bool is_worn() const { return is_equipment() && owner_or_count != 0; }
    bool is_worn_cursed() const { return is_worn() && (flags & item_worn_cursed) == item_worn_cursed; }
    std::int32_t owner() const { return is_equipment() ? owner_or_count : 0; }
    std::int32_t count() const { return is_equipment() ? 1 : owner_or_count; }
    // The row's kind, 0 without a row.
    std::int32_t kind() const { return row ? row->kind : 0; }
    bool is_identified() const;
    void set_identified(bool identified);

    // Equipment only: how many of its append slots (one, or two for a row with byte 68 bit 3)
    // hold an append above 0.
    int append_slots() const;
    int append_count() const;
    bool has_append(std::int32_t append) const;
    // Into the first free slot; false when it is no equipment, the append is not above 0 or
    // already there, or no slot is free.
    bool add_append(std::int32_t append);
    void clear_appends() { appends = {}; }

    // Names (item_names.cpp); empty without a name source.
    std::u16string compose_name(const name_format_t& format) const;
    std::u16string short_name() const { return compose_name(short_name_format); }
    std::u16string long_name() const { return compose_name(long_name_format); }
    // The short name, with " x" and the count for a stack whose count is not 1.
    std::u16string name_with_count() const;
    // The description and the item's own text from its name entry (an unidentified item's from
    // its class's entry); empty when the entry has none.
    std::u16string description() const;
    std::u16string item_text() const;

    // What the item adds to its equipment parameter for a member with these base statistics
    // (item_stats.cpp): {plus value, the flat part and the rate of its parameter-bonus rows,
    // rate x the member's parameter}; the item's value is the sum of all but the rate. Zero for
    // other kinds and for an unidentified item.
    std::array<double, 4> stat_breakdown(const std::array<double, 4>& member) const;

    // Same id and flags, and for identified items the same appends.
    static bool same_as(const item_t& a, const item_t& b);

    // The stored form's fields; the row is found again from the id once they are read.
    template <typename Self, typename V>
    static void fields(Self& s, V& v)
    {
        v("id", s.id);
        v("flags", s.flags);
        v("count", s.owner_or_count);
        v("level", s.level);
        v("rot", s.rot);
        v("appends", s.appends);
    }
    void fields_read();
};
using item_slot_t = item_t;

} // namespace orvane::data
