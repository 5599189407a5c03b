#include "battle/keys/key_config.h"

#include "battle/text/bt_text.h"

#include <algorithm>
#include <map>

namespace orvane::data {

namespace {

// Name groups of the battle text table.
constexpr std::int32_t key_name_group = 5; // by key code
constexpr std::int32_t pad_name_group = 6; // by button number - 1

constexpr int single_group = 1;
constexpr int global_set_last_group = 4;
constexpr int shared_global_group = 5; // pairs 3 and 4: one setting in both sets

std::uint32_t direction_word(const KEYCFG::direction_keys_t& keys)
{
    return std::uint32_t(keys[0]) | std::uint32_t(keys[1]) << 8 | std::uint32_t(keys[2]) << 16
           | std::uint32_t(keys[3]) << 24;
}

KEYCFG::direction_keys_t direction_keys(std::uint32_t word)
{
    return {std::uint8_t(word), std::uint8_t(word >> 8), std::uint8_t(word >> 16), std::uint8_t(word >> 24)};
}

key_binding_values_t values_of(const KEYCFG& config)
{
    key_binding_values_t values;
    values.special = {std::int32_t(direction_word(config.direction_keys_1)), std::int32_t(direction_word(config.direction_keys_2))};
    values.first = std::int32_t(config.single.word());
    for (std::size_t p = 0; p < KEYCFG::pair_count; ++p)
        for (std::size_t i = 0; i < 2; ++i)
            values.pairs[p][i] = std::int32_t(config.pairs[p][i].word());
    for (std::size_t k = 0; k < KEYCFG::extra_count; ++k)
        values.last[k] = std::int32_t(config.extras[k].word());
    return values;
}

void set_binding(KEYCFG::overlapable_t& binding, std::uint8_t key, std::int8_t pad)
{
    binding.key = key;
    binding.pad = pad;
}

} // namespace

KEYCFG::KEYCFG() { load(); }

KEYCFG KEYCFG::defaults()
{
    KEYCFG config{empty_t{}};
    set_binding(config.single, 0x1D, 2);
    set_binding(config.pairs[0][0], 0x1C, 1);
    config.direction_keys_1 = {0xCB, 0xC8, 0xCD, 0xD0};
    set_binding(config.pairs[1][0], 0x39, 3);
    set_binding(config.pairs[2][0], 0x2A, 5);
    set_binding(config.pairs[3][0], 0x0F, 4);
    set_binding(config.pairs[4][0], 0x0F, 4);
    set_binding(config.pairs[5][0], 0x39, 3);
    set_binding(config.pairs[6][0], 0x2E, 0);
    set_binding(config.pairs[6][1], 0xC7, 0);
    set_binding(config.pairs[7][0], 0xCF, 6);
    set_binding(config.pairs[8][0], 0xC9, 7);
    set_binding(config.pairs[9][0], 0xD1, 0);
    set_binding(config.pairs[10][0], 0x2D, 0);
    set_binding(config.pairs[10][1], 0xD2, 0);
    set_binding(config.pairs[11][0], 0xD3, 0);
    set_binding(config.pairs[13][0], 0x2C, 8);
    for (std::size_t k = 0; k < extra_count; ++k)
        set_binding(config.extras[k], std::uint8_t(0x02 + k), 0);
    config.rebuild_overlaps();
    return config;
}

bool KEYCFG::load() { return load(load_key_binding_triples()); }

bool KEYCFG::load(const std::optional<std::vector<key_binding_triple_t>>& triples)
{
    if (!triples) {
        assign(defaults());
        rebuild_overlaps();
        return false;
    }
    // The first entry of a slot wins; group 0 is no slot.
    std::map<std::pair<int, std::uint32_t>, std::uint32_t> words;
    for (const auto& t : *triples)
        if (t.group != 0)
            words.emplace(std::pair{int(t.group), t.index}, std::uint32_t(t.value));
    const auto word = [&](int group, std::uint32_t index) {
        const auto found = words.find({group, index});
        return found == words.end() ? 0u : found->second;
    };
    assign(KEYCFG{empty_t{}});
    direction_keys_1 = direction_keys(word(-1, 0));
    direction_keys_2 = direction_keys(word(-2, 0));
    single.set_word(word(single_group, 0));
    for (std::size_t p = 0; p < pair_count; ++p)
        for (std::uint32_t i = 0; i < 2; ++i)
            pairs[p][i].set_word(word(pair_groups[p], i));
    for (std::size_t k = 0; k < extra_count; ++k)
        extras[k].set_word(word(first_extra_group + int(k), 0));
    rebuild_overlaps();
    return true;
}

bool KEYCFG::save() const { return save_key_bindings(values_of(*this)); }

void KEYCFG::assign(KEYCFG&& other)
{
    single = std::move(other.single);
    pairs = std::move(other.pairs);
    direction_keys_1 = other.direction_keys_1;
    direction_keys_2 = other.direction_keys_2;
    extras = std::move(other.extras);
}

void KEYCFG::rebuild_overlaps()
{
    for_each_binding([](overlapable_t& binding, int, int) {
        binding.key_overlaps.clear();
        binding.pad_overlaps.clear();
        return false;
    });
    // Each global binding gets one shared state per binding of the other sets with its code.
    for_each_in_set(binding_set_t::global, [&](overlapable_t& source, int source_group, int) {
        for (int kind : {keyboard_kind, pad_kind}) {
            const int code = source.code(kind);
            if (code == 0)
                continue;
            const auto link = [&](overlapable_t& target, int target_group, int) {
                if (target_group != source_group && target.code(kind) == code) {
                    auto overlap = std::make_shared<overlapable_t::overlap_t>();
                    overlap->code = std::uint16_t(std::uint8_t(code));
                    source.overlaps(kind).push_back(overlap);
                    target.overlaps(kind).push_back(std::move(overlap));
                }
                return false;
            };
            for_each_in_set(binding_set_t::dungeon, link);
            for_each_in_set(binding_set_t::extra, link);
        }
        return false;
    });
}

bool KEYCFG::for_each_in_set(binding_set_t set, const visitor_t& visit)
{
    const auto visit_pairs = [&](std::size_t first, std::size_t end) {
        for (std::size_t p = first; p < end; ++p)
            for (int i = 0; i < 2; ++i)
                if (visit(pairs[p][std::size_t(i)], pair_groups[p], i))
                    return true;
        return false;
    };
    switch (set) {
    case binding_set_t::global:
        return visit(single, single_group, 0) || visit_pairs(0, first_dungeon_pair);
    case binding_set_t::dungeon:
        return visit_pairs(first_dungeon_pair, pair_count);
    case binding_set_t::extra:
        for (std::size_t k = 0; k < extra_count; ++k)
            if (visit(extras[k], first_extra_group + int(k), 0))
                return true;
        return false;
    }
    return false;
}

bool KEYCFG::for_each_binding(const visitor_t& visit)
{
    return for_each_in_set(binding_set_t::global, visit) || for_each_in_set(binding_set_t::dungeon, visit)
           || for_each_in_set(binding_set_t::extra, visit);
}

std::string KEYCFG::binding_text(int kind, int group, const index_filter_t& accept)
{
    if (group == 0)
        return {};
    const auto name_of = [&](int code) -> std::string {
        if (kind == keyboard_kind)
            return code > 0 ? std::string(battle::get_bt_text(key_name_group, code).view()) : std::string{};
        return code > 0 ? std::string(battle::get_bt_text(pad_name_group, code - 1).view()) : std::string{};
    };
    if (kind == keyboard_kind && group >= first_direction_group && group < first_direction_group + 8) {
        const int entry = group - first_direction_group;
        const direction_keys_t& keys = entry < 4 ? direction_keys_1 : direction_keys_2;
        return name_of(keys[std::size_t(entry % 4)]);
    }
    std::string text;
    std::vector<std::string> seen;
    for_each_binding([&](overlapable_t& binding, int binding_group, int index) {
        if (binding_group != group || (accept && !accept(index)))
            return false;
        std::string name = name_of(binding.code(kind));
        if (name.empty() || std::find(seen.begin(), seen.end(), name) != seen.end())
            return false;
        text += seen.empty() ? name : " / " + name;
        seen.push_back(std::move(name));
        return false;
    });
    return text;
}

std::vector<int> KEYCFG::conflicting_groups(int kind, int group, int code)
{
    std::vector<int> groups;
    // A binding without a code uses none, so "no key" collides with nothing.
    if (code == 0 || group == shared_global_group)
        return groups;
    const auto collect = [&](overlapable_t& binding, int binding_group, int) {
        if (binding_group != group && binding.code(kind) == code)
            groups.push_back(binding_group);
        return false;
    };
    const bool global_group = group >= single_group && group <= global_set_last_group;
    const bool dungeon_group = (group > shared_global_group && group <= pair_groups.back())
                               || (group >= first_extra_group && group < first_extra_group + int(extra_count));
    if (!dungeon_group)
        for_each_in_set(binding_set_t::global, collect);
    if (!global_group) {
        for_each_in_set(binding_set_t::dungeon, collect);
        for_each_in_set(binding_set_t::extra, collect);
    }
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return groups;
}

std::pair<bool, std::vector<int>> KEYCFG::key_conflicts(int group, int key)
{
    const auto& reserved = reserved_keys();
    if (key >= 0 && key < 256 && std::binary_search(reserved.begin(), reserved.end(), std::uint8_t(key)))
        return {false, {}};
    std::vector<int> conflicts;
    for (int entry = 0; entry < 8; ++entry) {
        const direction_keys_t& keys = entry < 4 ? direction_keys_1 : direction_keys_2;
        if (keys[std::size_t(entry % 4)] == key)
            conflicts.push_back(first_direction_group + entry);
    }
    const std::vector<int> others = conflicting_groups(keyboard_kind, group, key);
    conflicts.insert(conflicts.end(), others.begin(), others.end());
    return {true, std::move(conflicts)};
}

KEYCFG& key_config()
{
    static KEYCFG config;
    return config;
}

const std::vector<std::uint8_t>& reserved_keys()
{
    static const std::vector<std::uint8_t> keys = [] {
        std::vector<std::uint8_t> codes{0x01, 0x38, 0x3A};
        for (std::uint8_t f = 0x3B; f <= 0x44; ++f) // F1 to F10
            codes.push_back(f);
        for (std::uint8_t code : {0x57, 0x58, 0x64, 0x65, 0x66, 0x94, 0x99, 0xA0, 0xA1, 0xA2, 0xA4, 0xAE, 0xB0, 0xB2,
                                  0xB7, 0xB8, 0xC5, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xE3, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9,
                                  0xEA, 0xEB, 0xEC, 0xED})
            codes.push_back(code);
        std::sort(codes.begin(), codes.end());
        return codes;
    }();
    return keys;
}

} // namespace orvane::data
