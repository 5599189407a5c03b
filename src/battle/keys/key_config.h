#pragma once
// The player's assignment of keyboard keys and pad buttons to commands: one process-wide
// configuration kept in the key file, with the per-frame tests that turn the device state into
// "triggered" and "held" answers, the names of bound keys and the conflict lists of the
// configuration menus.
#include "foundation/settings/key_binding_file.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvane::data {

class KEYCFG {
public:
    // Device kinds of a binding's codes; `both_kinds` where both lists are meant.
    static constexpr int keyboard_kind = 1;
    static constexpr int pad_kind = 2;
    static constexpr int both_kinds = -1;

    // Which devices count this frame.
    struct enable_t {
        bool keyboard = false;
        bool pad = false;

        enable_t(bool keyboard_on, bool pad_on) : keyboard(keyboard_on), pad(pad_on) {}
        // The keyboard when `on`; the pad when `on` and the pad input mode is 0.
        explicit enable_t(bool on);
        bool of(int kind) const { return kind == keyboard_kind ? keyboard : pad; }
    };

    struct trigger_t {
        bool triggered = false;
        bool by_release = false;
        bool operator==(const trigger_t&) const = default;
    };

    // One binding: a key and a pad button, with the states it shares with the bindings of
    // other sets that use the same key or button.
    struct overlapable_t {
        // A press of a shared code, seen by the two bindings it links.
        struct overlap_t {
            static constexpr std::uint16_t idle = 0;
            static constexpr std::uint16_t armed = 1;    // went down, nobody used it yet
            static constexpr std::uint16_t consumed = 2; // a command used it: the release does nothing

            std::uint16_t code = 0; // key code or pad button number
            std::uint16_t state = idle;
        };
        using overlaps_t = std::vector<std::shared_ptr<overlap_t>>;

        std::uint8_t key = 0; // keyboard code, right-hand modifiers stored as the left-hand ones
        std::int8_t pad = 0;  // pad button number from 1; 0 none
        std::array<std::uint8_t, 2> spare{};
        overlaps_t key_overlaps;
        overlaps_t pad_overlaps;

        // key + 256 × pad, as the key file keeps it.
        std::uint32_t word() const;
        void set_word(std::uint32_t word);
        int code(int kind) const { return kind == keyboard_kind ? key : pad; }
        overlaps_t& overlaps(int kind) { return kind == keyboard_kind ? key_overlaps : pad_overlaps; }

        // One device kind: a binding of its own triggers on the press; a shared one on the
        // release, while its shared state is still armed.
        trigger_t triggered_by(int kind, bool enabled);
        // Both kinds (or at once with `force`); triggering resets every shared state, otherwise
        // the shared codes down now are armed.
        trigger_t triggered(enable_t enable, bool force = false);
        // Pressed this frame; when not, the shared codes down now count as used.
        bool pressed(enable_t enable);
        bool held(enable_t enable, bool force = false);
        void update_overlaps(int kind, bool enabled, bool clear);
        void set_overlap_state(int kind, std::uint16_t state);
        void consume_overlaps(int kind, bool skip);
        void refresh_consumed(int kind, bool enabled);

    private:
        void consume_down_overlaps();
    };
    using pair_t = std::array<overlapable_t, 2>;

    // Four key codes: left, up, right, down.
    using direction_keys_t = std::array<std::uint8_t, 4>;
    using visitor_t = std::function<bool(overlapable_t& binding, int group, int index)>;
    using index_filter_t = std::function<bool(int index)>;

    static constexpr std::size_t pair_count = 14;
    static constexpr std::size_t extra_count = 10;
    static constexpr int first_extra_group = 100;
    static constexpr int first_direction_group = 50; // 50..53 first keys, 54..57 second keys

    // Empty bindings, then `load`.
    KEYCFG();

    // The key file's configuration; false when it was missing or unusable and the defaults
    // were taken instead.
    bool load();
    // The same from a decoded key file; nothing stands for a missing or unusable file.
    bool load(const std::optional<std::vector<key_binding_triple_t>>& triples);
    // Writes the key file through a temporary file; false leaves the old file in place.
    bool save() const;
    static KEYCFG defaults();
    void assign(KEYCFG&& other);
    void rebuild_overlaps();

    // Single binding, pairs 0 to 13 with A before B, extra bindings 0 to 9; true when the
    // visitor stopped the walk.
    bool for_each_binding(const visitor_t& visit);

    // The names of the keys (kind 1) or pad buttons (kind 2) bound to a group, each once,
    // joined by " / ".
    std::string binding_text(int kind, int group, const index_filter_t& accept = {});
    // Groups other than `group` whose binding of `kind` uses `code` and may not share it,
    // sorted and without repeats.
    std::vector<int> conflicting_groups(int kind, int group, int code);
    // Both bindings are always tested; either answers for the pair. `force` triggers both.
    static trigger_t pair_triggered(pair_t& pair, enable_t enable, bool force = false);
    static bool pair_held(pair_t& pair, enable_t enable, bool force = false);

    // Whether a keyboard key may be bound to `group`, and what it would collide with.
    std::pair<bool, std::vector<int>> key_conflicts(int group, int key);

    overlapable_t single;
    std::array<pair_t, pair_count> pairs;
    direction_keys_t direction_keys_1{};
    direction_keys_t direction_keys_2{};
    std::array<overlapable_t, extra_count> extras;

    // The group each pair is saved and named under; pairs 3 and 4 share group 5.
    static constexpr std::array<int, pair_count> pair_groups{2, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    // Pairs 0 to 3 belong to the global set with the single binding; 4 to 13 to the dungeon set.
    static constexpr std::size_t first_dungeon_pair = 4;

private:
    // The sets decide which bindings may share a key: the global set (the single binding and
    // pairs 0 to 3), the dungeon set (pairs 4 to 13) and the extra bindings.
    enum class binding_set_t { global, dungeon, extra };
    bool for_each_in_set(binding_set_t set, const visitor_t& visit);

    struct empty_t {};
    explicit KEYCFG(empty_t) {}
};

// The process-wide configuration, made on first use.
KEYCFG& key_config();

// The keys that can never be bound, ascending.
const std::vector<std::uint8_t>& reserved_keys();

} // namespace orvane::data
