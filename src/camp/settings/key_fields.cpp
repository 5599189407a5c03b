#include "camp/settings/key_fields.h"

#include "foundation/log/log.h"
#include "foundation/settings/modifier_keys.h"

#include <algorithm>

namespace orvane::camp {

namespace {

constexpr int direction_kinds = 8;
constexpr int largest_button = 126; // stored plus 1 in a signed byte

// The bindings in storage order with their command and slot.
template <class Visit>
bool visit_bindings(keycfg_t& record, bool with_keyboard_only, Visit&& visit)
{
    const auto pair = [&](std::size_t p) {
        for (int slot = 0; slot < 2; ++slot)
            if (visit(record.pairs[p][std::size_t(slot)], keycfg_t::pair_groups[p], slot))
                return true;
        return false;
    };
    if (visit(record.single, 1, 0) || pair(0))
        return true;
    if (with_keyboard_only && visit.direction_keys())
        return true;
    for (std::size_t p = 1; p < keycfg_t::pair_count; ++p)
        if (pair(p))
            return true;
    if (with_keyboard_only)
        for (std::size_t k = 0; k < keycfg_t::extra_count; ++k)
            if (visit(record.extras[k], keycfg_t::first_extra_group + int(k), 0))
                return true;
    return false;
}

struct key_walk_t {
    keycfg_t& record;
    const kc_key_visitor_t& visit;
    bool operator()(keycfg_t::overlapable_t& binding, int kind, int index) const
    {
        return visit(binding.key, kind, index);
    }
    bool direction_keys() const
    {
        for (int entry = 0; entry < direction_kinds; ++entry) {
            keycfg_t::direction_keys_t& keys = entry < 4 ? record.direction_keys_1 : record.direction_keys_2;
            if (visit(keys[std::size_t(entry % 4)], keycfg_t::first_direction_group + entry, 0))
                return true;
        }
        return false;
    }
};

// Presents the stored button (number + 1) as its number and stores a changed number back.
struct button_walk_t {
    const kc_button_visitor_t& visit;
    bool operator()(keycfg_t::overlapable_t& binding, int kind, int index) const
    {
        int button = int(binding.pad) - 1;
        const bool stop = visit(button, kind, index);
        if (button >= -1 && button <= largest_button)
            binding.pad = std::int8_t(button + 1);
        return stop;
    }
    bool direction_keys() const { return false; }
};

void normalize_extra_keys(keycfg_t& record)
{
    for (keycfg_t::overlapable_t& extra : record.extras)
        extra.key = std::uint8_t(normalize_modifier_key(extra.key));
}

} // namespace

bool kc_visit_keys(keycfg_t& record, const kc_key_visitor_t& visit)
{
    return visit_bindings(record, true, key_walk_t{record, visit});
}

bool kc_visit_buttons(keycfg_t& record, const kc_button_visitor_t& visit)
{
    return visit_bindings(record, false, button_walk_t{visit});
}

bool kc_find_byte(keycfg_t& record, int kind, int index, std::uint8_t& out)
{
    return kc_visit_keys(record, [&](std::uint8_t& key, int k, int i) {
        if (k != kind || i != index)
            return false;
        out = key;
        return true;
    });
}

int kc_find_button(keycfg_t& record, int kind, int index)
{
    int found = -1;
    kc_visit_buttons(record, [&](int& button, int k, int i) {
        if (k != kind || i != index)
            return false;
        found = button;
        return true;
    });
    return found;
}

bool kc_clear_byte(keycfg_t& record, int kind, int index)
{
    bool matched = false;
    kc_visit_keys(record, [&](std::uint8_t& key, int k, int i) {
        if (k == kind && i == index) {
            key = 0;
            matched = true;
        }
        return false;
    });
    normalize_extra_keys(record);
    return matched;
}

bool kc_clear_button(keycfg_t& record, int kind, int index)
{
    bool matched = false;
    kc_visit_buttons(record, [&](int& button, int k, int i) {
        if (k == kind && i == index) {
            button = -1;
            matched = true;
        }
        return false;
    });
    return matched;
}

bool kc_clear(keycfg_t& record, int device, int kind, int index)
{
    if (device == kc_keyboard)
        return kc_clear_byte(record, kind, index);
    return device == kc_pad && kc_clear_button(record, kind, index);
}

bool kc_assign(keycfg_t& record, int device, int kind, int index, int code)
{
    bool matched = false;
    if (device == kc_keyboard) {
        if (code < 0 || code > 255)
            return false;
        kc_visit_keys(record, [&](std::uint8_t& key, int k, int i) {
            if (k == kind && i == index) {
                key = std::uint8_t(normalize_modifier_key(std::uint32_t(code)));
                matched = true;
            }
            return false;
        });
    } else if (device == kc_pad) {
        if (code < 0 || code > largest_button)
            return false;
        kc_visit_buttons(record, [&](int& button, int k, int i) {
            if (k == kind && i == index) {
                button = code;
                matched = true;
            }
            return false;
        });
    }
    return matched;
}

void kc_take_from(keycfg_t& record, int device, int code, const std::vector<int>& kinds)
{
    const auto listed = [&](int kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); };
    if (device == kc_keyboard) {
        const auto stored = std::uint8_t(normalize_modifier_key(std::uint32_t(code)));
        kc_visit_keys(record, [&](std::uint8_t& key, int kind, int) {
            if (key == stored && listed(kind))
                key = 0;
            return false;
        });
    } else if (device == kc_pad) {
        kc_visit_buttons(record, [&](int& button, int kind, int) {
            if (button == code && listed(kind))
                button = -1;
            return false;
        });
    }
}

std::map<int, bool> kc_collect_slots(keycfg_t& record, int device, int kind)
{
    std::map<int, bool> slots;
    if (device == kc_keyboard) {
        kc_visit_keys(record, [&](std::uint8_t& key, int k, int i) {
            if (k == kind)
                slots[i] = key != 0;
            return false;
        });
        normalize_extra_keys(record);
    } else if (device == kc_pad) {
        kc_visit_buttons(record, [&](int& button, int k, int i) {
            if (k == kind)
                slots[i] = button >= 0;
            return false;
        });
    }
    return slots;
}

void kc_copy_keys(keycfg_t& record, keycfg_t& source)
{
    kc_visit_keys(record, [&](std::uint8_t& key, int kind, int index) {
        std::uint8_t original = 0;
        kc_find_byte(source, kind, index, original);
        key = std::uint8_t(normalize_modifier_key(original));
        return false;
    });
}

void kc_copy_buttons(keycfg_t& record, keycfg_t& source)
{
    kc_visit_buttons(record, [&](int& button, int kind, int index) {
        button = kc_find_button(source, kind, index);
        return false;
    });
}

void kc_store(keycfg_t& record)
{
    record.rebuild_overlaps();
    if (!record.save())
        log_printf("key configuration: the key file could not be written; the change lasts until the program ends");
}

} // namespace orvane::camp
