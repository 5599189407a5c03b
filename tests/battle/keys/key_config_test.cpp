#include "battle/keys/device_tests.h"
#include "data/saves/save_header.h"
#include "data/saves/save_store.h"
#include "foundation/settings/key_binding_file.h"
#include "foundation/ovd/ovd_writer.h"
#include "foundation/files/data_file.h"
#include "keys_fixture.h"

#include <vector>

namespace orvane::test {
namespace {

using data::KEYCFG;

// Every binding with its group and index, in the walk's order.
struct visited_t {
    KEYCFG::overlapable_t* binding;
    int group;
    int index;
};
std::vector<visited_t> all_bindings(KEYCFG& config)
{
    std::vector<visited_t> out;
    config.for_each_binding([&](KEYCFG::overlapable_t& b, int group, int index) {
        out.push_back({&b, group, index});
        return false;
    });
    return out;
}

void write_key_file(const std::vector<key_binding_triple_t>& triples)
{
    ASSERT_TRUE(write_save_file(910, encode_key_bindings(triples)));
}

TEST_F(KeysTest, DefaultsShareOnlyKeysBetweenTheGlobalAndTheOtherSets)
{
    // Space and pad button 3: pair 1 (global) and pair 5 (dungeon), one state each.
    auto& pair1 = config.pairs[1][0];
    auto& pair5 = config.pairs[5][0];
    ASSERT_EQ(pair1.key_overlaps.size(), 1u);
    ASSERT_EQ(pair1.pad_overlaps.size(), 1u);
    EXPECT_EQ(pair1.key_overlaps[0], pair5.key_overlaps.at(0));
    EXPECT_EQ(pair1.pad_overlaps[0], pair5.pad_overlaps.at(0));
    EXPECT_EQ(pair1.key_overlaps[0]->code, dik_space);
    EXPECT_EQ(pair1.pad_overlaps[0]->code, 3);
    EXPECT_NE(pair1.key_overlaps[0], pair1.pad_overlaps[0]);

    // Everything else, Tab in pairs 3 and 4 (one group) among them, has no shared state.
    for (const auto& v : all_bindings(config)) {
        if (v.binding == &pair1 || v.binding == &pair5)
            continue;
        EXPECT_TRUE(v.binding->key_overlaps.empty()) << v.group << "/" << v.index;
        EXPECT_TRUE(v.binding->pad_overlaps.empty()) << v.group << "/" << v.index;
    }
}

TEST_F(KeysTest, AGlobalKeyGetsOneStatePerOtherBindingUsingIt)
{
    config.pairs[7][1].key = dik_space; // dungeon set
    config.extras[3].key = dik_space;   // extra set
    config.pairs[0][1].key = dik_space; // global set: never linked with pair 1
    config.rebuild_overlaps();
    EXPECT_EQ(config.pairs[1][0].key_overlaps.size(), 3u);
    EXPECT_EQ(config.pairs[0][1].key_overlaps.size(), 3u);
    EXPECT_EQ(config.pairs[5][0].key_overlaps.size(), 2u);
    EXPECT_EQ(config.extras[3].key_overlaps.size(), 2u);
    EXPECT_EQ(config.pairs[1][0].key_overlaps[0]->state, KEYCFG::overlapable_t::overlap_t::idle);
}

TEST_F(KeysTest, BindingWalkAndWords)
{
    const auto bindings = all_bindings(config);
    ASSERT_EQ(bindings.size(), 1u + 28u + 10u);
    EXPECT_EQ(bindings[0].group, 1);
    EXPECT_EQ(bindings[1].group, 2);
    EXPECT_EQ(bindings[2].index, 1);
    EXPECT_EQ(bindings[7].group, 5); // pair 3 A
    EXPECT_EQ(bindings[9].group, 5); // pair 4 A
    EXPECT_EQ(bindings[29].group, 100);
    EXPECT_EQ(bindings[38].group, 109);
    int visits = 0;
    EXPECT_TRUE(config.for_each_binding([&](auto&, int, int) { return ++visits == 3; }));
    EXPECT_EQ(visits, 3);

    KEYCFG::overlapable_t binding;
    binding.set_word(0x0339);
    EXPECT_EQ(binding.key, dik_space);
    EXPECT_EQ(binding.pad, 3);
    EXPECT_EQ(config.single.word(), 0x021Du);
    binding.set_word(0xFF00);
    EXPECT_EQ(binding.pad, -1);
    EXPECT_EQ(binding.word(), 0xFF00u);
}

// One frame of a trigger script: the keys down, and what the bindings answer, tested in order.
struct trigger_step_t {
    std::vector<std::uint8_t> keys;
    KEYCFG::trigger_t global;  // pair 1 (Space, shared)
    KEYCFG::trigger_t dungeon; // pair 5 (Space, shared)
    KEYCFG::trigger_t own;     // pair 13 (Z, not shared)
};

TEST_F(KeysTest, OwnKeysTriggerOnThePressSharedKeysOnTheReleaseOnce)
{
    const trigger_step_t steps[] = {
        {{dik_space, dik_z}, {false, false}, {false, false}, {true, false}},
        {{dik_space, dik_z}, {false, false}, {false, false}, {false, false}},
        {{}, {true, true}, {false, false}, {false, false}}, // released: the first tested takes it
        {{}, {false, false}, {false, false}, {false, false}},
        {{dik_z}, {false, false}, {false, false}, {true, false}},
    };
    int n = 0;
    for (const auto& step : steps) {
        frame({});
        for (auto key : step.keys)
            input.keys[key] = true;
        EXPECT_EQ(config.pairs[1][0].triggered(both), step.global) << "step " << n;
        EXPECT_EQ(config.pairs[5][0].triggered(both), step.dungeon) << "step " << n;
        EXPECT_EQ(config.pairs[13][0].triggered(both), step.own) << "step " << n;
        ++n;
    }
}

TEST_F(KeysTest, ASharedKeyReleasedGoesToWhicheverBindingIsTestedFirst)
{
    frame({dik_space});
    config.pairs[5][0].triggered(both);
    config.pairs[1][0].triggered(both);
    frame({});
    EXPECT_EQ(config.pairs[5][0].triggered(both), (KEYCFG::trigger_t{true, true}));
    EXPECT_EQ(config.pairs[1][0].triggered(both), (KEYCFG::trigger_t{false, false}));
}

TEST_F(KeysTest, ASharedKeyUsedWhileDownTriggersNothingAtItsRelease)
{
    for (bool by_held : {false, true}) {
        config = KEYCFG::defaults();
        frame({dik_space});
        config.pairs[1][0].triggered(both);
        frame({dik_space});
        // The global command acts on the held key; the test that sees it consumes the state.
        if (by_held) {
            KEYCFG::enable_t pad_only{false, true};
            EXPECT_FALSE(config.pairs[1][0].held(pad_only));
        } else {
            EXPECT_FALSE(config.pairs[1][0].pressed(both)); // down, but not this frame
        }
        EXPECT_EQ(config.pairs[1][0].key_overlaps[0]->state, KEYCFG::overlapable_t::overlap_t::consumed);
        frame({});
        EXPECT_FALSE(config.pairs[1][0].triggered(both).triggered) << by_held;
        EXPECT_FALSE(config.pairs[5][0].triggered(both).triggered) << by_held;
    }
}

TEST_F(KeysTest, ForceTriggersAndResetsEverySharedState)
{
    frame({dik_space}, {3});
    config.pairs[1][0].triggered(both);
    EXPECT_EQ(config.pairs[1][0].pad_overlaps[0]->state, KEYCFG::overlapable_t::overlap_t::armed);
    EXPECT_EQ(config.pairs[1][0].triggered(both, true), (KEYCFG::trigger_t{true, false}));
    EXPECT_EQ(config.pairs[1][0].key_overlaps[0]->state, KEYCFG::overlapable_t::overlap_t::idle);
    EXPECT_EQ(config.pairs[1][0].pad_overlaps[0]->state, KEYCFG::overlapable_t::overlap_t::idle);
}

TEST_F(KeysTest, RightCtrlActsAsLeftCtrl)
{
    frame({dik_rctrl});
    EXPECT_TRUE(battle::binding_key_down(config.single));
    EXPECT_EQ(config.single.triggered(both), (KEYCFG::trigger_t{true, false}));
    EXPECT_TRUE(config.single.held(both));
    frame({});
    EXPECT_TRUE(battle::key_released(dik_lctrl));
    EXPECT_FALSE(config.single.held(both));
}

TEST_F(KeysTest, PadButtonsCountOnlyInPadInputModeZero)
{
    frame({}, {8}); // pair 13's pad button
    input.triggers = 1;
    const KEYCFG::enable_t enabled(true);
    EXPECT_TRUE(enabled.keyboard);
    EXPECT_FALSE(enabled.pad);
    EXPECT_FALSE(config.pairs[13][0].triggered(enabled).triggered);
    EXPECT_FALSE(config.pairs[13][0].held(enabled));
    input.triggers = 0;
    EXPECT_TRUE(config.pairs[13][0].held(KEYCFG::enable_t(true)));
    EXPECT_FALSE(KEYCFG::enable_t(false).keyboard);
}

TEST_F(KeysTest, PairsTestBothBindings)
{
    frame({dik_home});
    auto& pair6 = config.pairs[6]; // C and Home
    EXPECT_EQ(KEYCFG::pair_triggered(pair6, both), (KEYCFG::trigger_t{true, false}));
    EXPECT_TRUE(KEYCFG::pair_held(pair6, both));
    frame({});
    EXPECT_FALSE(KEYCFG::pair_held(pair6, both));
    EXPECT_TRUE(KEYCFG::pair_held(pair6, both, true));
}

TEST_F(KeysTest, OverlapUpdatesByKind)
{
    auto& binding = config.pairs[1][0];
    auto& key = *binding.key_overlaps[0];
    auto& pad = *binding.pad_overlaps[0];
    using overlap_t = KEYCFG::overlapable_t::overlap_t;

    frame({dik_space}, {3});
    binding.update_overlaps(KEYCFG::keyboard_kind, true, false);
    EXPECT_EQ(key.state, overlap_t::armed);
    EXPECT_EQ(pad.state, overlap_t::idle);
    binding.update_overlaps(KEYCFG::keyboard_kind, false, false);
    EXPECT_EQ(key.state, overlap_t::idle);
    binding.set_overlap_state(KEYCFG::pad_kind, overlap_t::armed);
    EXPECT_EQ(pad.state, overlap_t::armed);
    binding.consume_overlaps(KEYCFG::pad_kind, true);
    EXPECT_EQ(pad.state, overlap_t::armed);
    binding.consume_overlaps(KEYCFG::pad_kind, false);
    EXPECT_EQ(pad.state, overlap_t::consumed);
    binding.update_overlaps(KEYCFG::pad_kind, true, true);
    EXPECT_EQ(pad.state, overlap_t::idle);
    binding.set_overlap_state(KEYCFG::both_kinds, overlap_t::consumed);
    EXPECT_EQ(key.state, overlap_t::consumed);
    EXPECT_EQ(pad.state, overlap_t::consumed);
    binding.refresh_consumed(KEYCFG::keyboard_kind, false);
    EXPECT_EQ(key.state, overlap_t::consumed) << "a used press stays used";
}

TEST_F(KeysTest, AKeyHeldThroughATurnIsUsedUpWhenTheControllerIsReady)
{
    frame({dik_space, dik_z});
    config.pairs[1][0].triggered(both);
    config.pairs[13][0].triggered(both);
    frame({dik_space, dik_z}); // the turn plays; the keys stay down
    battle::mark_held_keys(config, true);
    EXPECT_EQ(config.pairs[1][0].key_overlaps[0]->state, KEYCFG::overlapable_t::overlap_t::consumed);
    frame({});
    EXPECT_FALSE(config.pairs[1][0].triggered(both).triggered);
    EXPECT_FALSE(config.pairs[5][0].triggered(both).triggered);
    frame({dik_space}); // a new press acts again
    config.pairs[1][0].triggered(both);
    frame({});
    EXPECT_TRUE(config.pairs[1][0].triggered(both).triggered);

    // With the keyboard claimed, keys count as up: unused states go idle.
    frame({dik_space});
    config.pairs[1][0].triggered(both);
    battle::mark_held_keys(config, false);
    EXPECT_EQ(config.pairs[1][0].key_overlaps[0]->state, KEYCFG::overlapable_t::overlap_t::idle);
}

TEST_F(KeysTest, DeviceTestsOutsideTheirRanges)
{
    frame({dik_space}, {1, 128});
    input.mouse[1] = false;
    input.prev_mouse[1] = true;
    const struct {
        int kind;
        int code;
        bool down;
    } cases[] = {
        {KEYCFG::keyboard_kind, dik_space, true}, {KEYCFG::keyboard_kind, 0, false}, {KEYCFG::pad_kind, 1, true},
        {KEYCFG::pad_kind, 0, false},             {KEYCFG::pad_kind, -1, false},     {KEYCFG::pad_kind, 128, false},
        {KEYCFG::pad_kind, 127, false},           {3, dik_space, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(battle::code_down(c.kind, c.code), c.down) << c.kind << " " << c.code;
    EXPECT_TRUE(battle::pad_button_down(127));
    EXPECT_FALSE(battle::pad_button_down(128));
    EXPECT_FALSE(battle::pad_button_down(-1));
    EXPECT_FALSE(battle::key_released(256));
    EXPECT_TRUE(battle::mouse_button_released(1));
    EXPECT_FALSE(battle::mouse_button_released(0));

    KEYCFG::overlapable_t binding;
    binding.pad = -3;
    EXPECT_FALSE(battle::binding_pad_down(binding));
    EXPECT_FALSE(battle::binding_pressed(binding, 3));
}

TEST_F(KeysTest, MissingOrMalformedFilesGiveTheDefaults)
{
    const KEYCFG defaults = KEYCFG::defaults();
    KEYCFG loaded = KEYCFG::defaults();
    loaded.single.key = dik_z;
    EXPECT_FALSE(loaded.load()) << "missing";
    EXPECT_EQ(loaded.single.word(), defaults.single.word());

    // A group array longer than the word array spoils the whole file.
    ovd::value_writer_t root;
    {
        auto groups = root.begin_nested();
        groups.put_int32(1);
        groups.put_int32(2);
        auto indexes = root.begin_nested();
        indexes.put_uint32(0);
        indexes.put_uint32(0);
        auto words = root.begin_nested();
        words.put_int32(dik_z);
    }
    std::vector<std::uint8_t> bytes;
    root.append_encoded(bytes);
    ASSERT_TRUE(write_save_file(910, bytes));
    loaded.single.key = dik_z;
    EXPECT_FALSE(loaded.load());
    EXPECT_EQ(loaded.single.word(), defaults.single.word());
    EXPECT_EQ(loaded.pairs[1][0].key_overlaps.size(), 1u) << "the defaults come with their shared states";
}

TEST_F(KeysTest, LoadingTakesTheFirstEntryOfASlotAndLeavesTheRestEmpty)
{
    write_key_file({
        {0, 0, dik_c},          // group 0: no slot
        {1, 0, dik_z},          // the single binding
        {1, 0, dik_c},          // a second entry for it: ignored
        {5, 1, 0x0400 | dik_tab}, // pairs 3 and 4 both, B
        {-1, 0, std::int32_t(0x04030201)},
        {15, 0, dik_c},         // no such group
        {2, 7, dik_c},          // no such index
        {105, 0, dik_space},
    });
    KEYCFG loaded = KEYCFG::defaults();
    EXPECT_TRUE(loaded.load());
    EXPECT_EQ(loaded.single.key, dik_z);
    EXPECT_EQ(loaded.pairs[3][1].word(), 0x0400u | dik_tab);
    EXPECT_EQ(loaded.pairs[4][1].word(), 0x0400u | dik_tab);
    EXPECT_EQ(loaded.direction_keys_1, (KEYCFG::direction_keys_t{1, 2, 3, 4}));
    EXPECT_EQ(loaded.direction_keys_2, (KEYCFG::direction_keys_t{}));
    EXPECT_EQ(loaded.extras[5].key, dik_space);
    int bound = 0;
    loaded.for_each_binding([&](auto& b, int, int) {
        bound += b.word() != 0;
        return false;
    });
    EXPECT_EQ(bound, 4);
}

TEST_F(KeysTest, SavedDefaultsReadBackEqual)
{
    KEYCFG defaults = KEYCFG::defaults();
    ASSERT_TRUE(defaults.save());
    const auto triples = load_key_binding_triples();
    ASSERT_TRUE(triples);
    EXPECT_EQ(triples->size(), 41u);

    KEYCFG loaded = KEYCFG::defaults();
    loaded.pairs[0][0].key = dik_z;
    loaded.direction_keys_1 = {};
    ASSERT_TRUE(loaded.load());
    const auto expected = all_bindings(defaults);
    const auto got = all_bindings(loaded);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(got[i].binding->word(), expected[i].binding->word()) << i;
        EXPECT_EQ(got[i].binding->key_overlaps.size(), expected[i].binding->key_overlaps.size()) << i;
    }
    EXPECT_EQ(loaded.direction_keys_1, defaults.direction_keys_1);
    // The key file is no save slot: the slot listing still names the slots only.
    std::size_t listed = 0;
    data::list_save_files([&](int, const std::string&) { ++listed; });
    EXPECT_EQ(listed, 2u * data::save_slot_count);
}

TEST_F(KeysTest, ConflictsFollowTheSets)
{
    const struct {
        int group;
        std::uint8_t key;
        bool assignable;
        std::vector<int> conflicts;
    } cases[] = {
        {3, dik_escape, false, {}},
        {3, dik_f5, false, {}},
        {3, dik_space, true, {}},      // only itself in the global set
        {6, dik_space, true, {}},      // only itself in the dungeon set
        {2, dik_tab, true, {5}},       // pair 3 is global
        {5, dik_tab, true, {}},        // group 5 shares with anyone
        {8, dik_tab, true, {5}},       // pair 4 is in the dungeon set
        {8, dik_1, true, {100}},
        {0, dik_space, true, {3, 6}},  // any other group: all sets
        {10, dik_left, true, {50}},    // the direction keys come first
        {1, dik_home, true, {}},
        {9, dik_home, true, {7}},
    };
    for (const auto& c : cases) {
        const auto [assignable, conflicts] = config.key_conflicts(c.group, c.key);
        EXPECT_EQ(assignable, c.assignable) << c.group << " " << int(c.key);
        EXPECT_EQ(conflicts, c.conflicts) << c.group << " " << int(c.key);
    }
    EXPECT_EQ(config.conflicting_groups(KEYCFG::pad_kind, 0, 3), (std::vector<int>{3, 6}));
    EXPECT_TRUE(config.conflicting_groups(KEYCFG::keyboard_kind, 0, 0).empty()) << "no key collides with nothing";
    EXPECT_EQ(data::reserved_keys().size(), 45u);
}

TEST_F(KeyNamesTest, BindingTextNamesEachKeyOnce)
{
    const struct {
        int kind;
        int group;
        KEYCFG::index_filter_t filter;
        const char* text;
    } cases[] = {
        {KEYCFG::keyboard_kind, 5, {}, "Tab"}, // pairs 3 and 4
        {KEYCFG::keyboard_kind, 7, {}, "C / Home"},
        {KEYCFG::keyboard_kind, 7, [](int index) { return index == 1; }, "Home"},
        {KEYCFG::pad_kind, 3, {}, "Button 3"},
        {KEYCFG::pad_kind, 7, {}, ""},
        {KEYCFG::keyboard_kind, 50, {}, "Left"},
        {KEYCFG::keyboard_kind, 54, {}, ""},
        {KEYCFG::keyboard_kind, 0, {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(config.binding_text(c.kind, c.group, c.filter), c.text) << c.kind << " " << c.group;

    config.pairs[6][1].key = dik_c;
    EXPECT_EQ(config.binding_text(KEYCFG::keyboard_kind, 7), "C");
}

} // namespace
} // namespace orvane::test
