#include "battle/kit/rule_test.h"
#include "battle/logic/commands/advanced_state.h"
#include "battle/kit/saved_records.h"
#include "battle/logic/commands/controller_records.h"
#include "battle/logic/commands/controllers.h"
#include "documents/json_document.h"
#include "foundation/ovd/ovd_format.h"

#include <functional>

using namespace orvane;
using namespace orvane::battle::logic;

namespace {

class ControllerRecords : public orvane::test::RuleTest {};

using state_t = Xorshift::xorshift_t<64>;

test::saved_tree_t from_json(std::string_view json)
{
    return test::decoded(tools::document_from_json(json, "test.json"));
}

// A unit record holding the controllers' arrays.
test::saved_tree_t unit_record(const pc_t* pc, const ai_t* ai)
{
    ovd::value_writer_t writer(ovd::value_writer_t::container_t::object);
    if (pc) {
        writer.put_key("pc");
        write_pc(*pc, writer);
    }
    if (ai) {
        writer.put_key("ai");
        write_ai(*ai, writer);
    }
    std::vector<std::uint8_t> bytes;
    writer.append_encoded(bytes);
    return test::decoded(std::move(bytes));
}

// Every saved field away from its fresh value.
std::shared_ptr<ai_t> busy_ai()
{
    auto ai = std::make_shared<ai_t>(state_t(0x8877665544332211ull), 41, -42);
    ai->moved = ai->step_flag = true;
    ai->mark = -3;
    ai->turn_hold_1 = ai->turn_hold_2 = ai->turn_hold_3 = ai->turn_hold_4 = true;
    ai->destination = 77;
    ai->spare_random = state_t(5);
    ai->exit_memory = {12, 40000, 3};
    ai->trail = {-1, 9, 300, 70000};
    ai->counter_a = 1;
    ai->counter_b = 0x10000123;
    ai->counter_c = 300;
    ai->counter_d = -4;
    ai->counter_e = -70000;
    ai->player_relocated = ai->was_robbed = ai->hug_begun = ai->effect_hold = ai->hidden = true;
    ai->points = 2147483647;
    ai->flee_turns = 10;
    ai->tally = -1;
    ai->morph = morph_t{state_t(0xFFFFFFFF80000000ull), 113};
    ai->countdown = 12;
    ai->combine_count = -1;
    ai->combine_turn = 0xFFFFFFF0;
    ai->area_random = std::make_shared<state_t>(0x0139408D00000000ull);
    ai->hidden_since = 9;
    ai->gate_queue = {5, 6};
    ai->trail_reset_turn = 8;
    ai->trail_reset_at = 7;
    ai->value_a = 0xFFFFFFFF;
    ai->add_trap_count = 2;
    ai->summon_count = 3;
    ai->known_ids_on = true;
    ai->known_ids = {-5, 0x20000001};
    ai->hit_skill_flags = 0x80000001;
    // Not saved.
    ai->chain_depth = 4;
    return ai;
}

std::shared_ptr<pc_t> busy_pc()
{
    auto pc = std::make_shared<pc_t>();
    pc->moved = pc->step_flag = pc->alternate_turn = true;
    pc->mark = 2;
    pc->trail = {4, -1, 3};
    pc->left_room_cell = 33;
    pc->area_random = std::make_shared<state_t>(0xDEADBEEFCAFEF00Dull);
    pc->trail_reset_turn = 6;
    pc->trail_reset_at = 5;
    pc->tally = 1;
    // Not saved.
    pc->command_id = 0x10000081;
    pc->blind_mark = 1;
    pc->seen_ids = {1};
    return pc;
}

TEST_F(ControllerRecords, AControllerWrittenAndLoadedAtClockZeroEqualsTheOriginal)
{
    const auto ai = busy_ai();
    const auto pc = busy_pc();
    const test::saved_tree_t saved = unit_record(pc.get(), ai.get());
    const loaded_controllers_t loaded = load_controllers(saved.tree);
    EXPECT_FALSE(loaded.log);
    ASSERT_TRUE(loaded.ai);
    ASSERT_TRUE(loaded.pc);
    // Every saved field: the loaded controllers write the same arrays.
    EXPECT_EQ(unit_record(loaded.pc.get(), loaded.ai.get()).bytes, saved.bytes);
    // What a reader could get wrong while the bytes still agree.
    EXPECT_EQ(loaded.ai->trail, ai->trail);
    EXPECT_EQ(loaded.ai->random_3.words, ai->random_3.words);
    EXPECT_EQ(loaded.ai->morph, ai->morph);
    EXPECT_EQ(loaded.ai->known_ids, ai->known_ids);
    EXPECT_EQ(loaded.ai->value_a, 0xFFFFFFFFu);
    EXPECT_EQ(loaded.ai->capture_mark_2, -42);
    EXPECT_EQ(loaded.pc->trail, pc->trail);
    EXPECT_EQ(loaded.pc->area_random->words, pc->area_random->words);
    // Fields that are not saved start fresh.
    EXPECT_EQ(loaded.ai->chain_depth, 0);
    EXPECT_EQ(loaded.pc->command_id, 0u);
    EXPECT_EQ(loaded.pc->blind_mark, 0);
    EXPECT_TRUE(loaded.pc->seen_ids.empty());
}

TEST_F(ControllerRecords, ArraysHaveTheirItemCountsAndNullsWhereNothingIsKept)
{
    auto ai = busy_ai();
    ai->gate_queue.clear();
    ai->known_ids_on = false; // the set still holds ids
    ai->spare_random.reset();
    ai->morph.reset();
    ai->area_random.reset();
    const auto pc = std::make_shared<pc_t>();
    const test::saved_tree_t saved = unit_record(pc.get(), ai.get());
    const ovd::value_t& ai_items = saved.tree["ai"];
    const ovd::value_t& pc_items = saved.tree["pc"];
    ASSERT_EQ(ai_items.size(), 46u);
    ASSERT_EQ(pc_items.size(), 11u);
    for (const std::size_t position : {12u, 27u, 32u, 37u, 45u})
        EXPECT_EQ(ai_items[position - 1].view().kind(), ovd::kind_null) << "ai item " << position;
    EXPECT_EQ(pc_items[7].view().kind(), ovd::kind_null);
    // Integers in their smallest width; cells unsigned, ids signed.
    EXPECT_EQ(ai_items[0].view().kind(), ovd::kind_int);
    EXPECT_EQ(ai_items[8][1].view().kind(), ovd::kind_uint);
    EXPECT_EQ(*ai_items[15].view().at, ovd::type_byte(ovd::kind_int, 3)); // counter_b
    EXPECT_EQ(*ai_items[16].view().at, ovd::type_byte(ovd::kind_int, 2)); // counter_c
    ai->known_ids_on = true;
    const test::saved_tree_t with_ids = unit_record(nullptr, ai.get());
    EXPECT_EQ(with_ids.tree["ai"][44][0].view().kind(), ovd::kind_int);
    EXPECT_EQ(with_ids.tree["ai"][44][0].view().int_or(0), -5);
}

TEST_F(ControllerRecords, LoadingTakesWhatTheArrayHoldsAndFreshValuesForTheRest)
{
    clock.advance(2.57); // t = 25
    // An "ai" array of another version is fresh.
    {
        const test::saved_tree_t saved = from_json(R"({"ai": [2, true, 5, true, true, 7, 99, 99, [1], [2]]})");
        const auto ai = load_controllers(saved.tree).ai;
        ASSERT_TRUE(ai);
        EXPECT_FALSE(ai->moved);
        EXPECT_EQ(ai->mark, 0);
        EXPECT_EQ(ai->destination, 0xFFFFFFFFu);
        EXPECT_EQ(ai->random_0.value(), 0u);
        EXPECT_TRUE(ai->trail.empty());
    }
    // A short "pc" array: the items it has, fresh values for the rest.
    {
        const test::saved_tree_t saved = from_json(R"({"pc": [1, true, 3, true, [4, 5], true]})");
        const loaded_controllers_t loaded = load_controllers(saved.tree);
        EXPECT_FALSE(loaded.ai);
        ASSERT_TRUE(loaded.pc);
        EXPECT_TRUE(loaded.pc->moved && loaded.pc->alternate_turn && loaded.pc->step_flag);
        EXPECT_EQ(loaded.pc->mark, 3);
        EXPECT_EQ(loaded.pc->trail, (cell_trail_t{4, 5}));
        EXPECT_EQ(loaded.pc->left_room_cell, 0xFFFFFFFFu);
        EXPECT_FALSE(loaded.pc->area_random);
        EXPECT_EQ(loaded.pc->trail_reset_turn, -1);
        EXPECT_EQ(loaded.pc->trail_reset_at, 0xFFFF8000u);
    }
    // A short "ai" array: nine fields, the lost state for random_2 and random_3, then the stir
    // by the clock (t mod 13, 19, 23, 29).
    {
        const test::saved_tree_t saved = from_json(R"({"ai": [1, true, 5, true, false, 7, 1000, 2000, [3, 4], [-1, 6]]})");
        const auto ai = load_controllers(saved.tree).ai;
        ASSERT_TRUE(ai);
        EXPECT_TRUE(ai->moved && ai->turn_hold_1);
        EXPECT_FALSE(ai->turn_hold_2);
        EXPECT_EQ(ai->mark, 5);
        EXPECT_EQ(ai->destination, 7u);
        EXPECT_EQ(ai->exit_memory, (cell_trail_t{3, 4}));
        EXPECT_EQ(ai->trail, (cell_trail_t{-1, 6}));
        EXPECT_EQ(ai->random_0.words, test::advanced_state(1000, 25 % 13).words);
        EXPECT_EQ(ai->random_1.words, test::advanced_state(2000, 25 % 19).words);
        EXPECT_EQ(ai->random_2.words, test::advanced_state(lost_random_state, 25 % 23).words);
        EXPECT_EQ(ai->random_3.words, test::advanced_state(lost_random_state, 25 % 29).words);
        EXPECT_FALSE(ai->spare_random);
        EXPECT_FALSE(ai->morph);
        EXPECT_EQ(ai->trail_reset_at, 0xFFFF8000u);
        EXPECT_EQ(ai->value_a, 0u);
    }
    // The spare state is stirred too (t mod 11); a "pc" array is not.
    {
        const test::saved_tree_t saved = from_json(R"({"ai": [1, false, 0, false, false, 0, 1, 2, [], [], 3, 4],
                                               "pc": [1, false, 0, false, [], false, 0, 5]})");
        const loaded_controllers_t loaded = load_controllers(saved.tree);
        EXPECT_EQ(loaded.ai->spare_random->words, test::advanced_state(4, 25 % 11).words);
        EXPECT_EQ(loaded.pc->area_random->value(), 5u);
    }
}

TEST_F(ControllerRecords, DamagedArraysLoadWithDefaultsForWhatCannotBeRead)
{
    struct case_t {
        const char* what;
        const char* json;
        std::function<void(const loaded_controllers_t&)> expect;
    };
    const case_t cases[] = {
        {"a version that is text", R"({"ai": ["1", true, 5]})",
         [](const loaded_controllers_t& c) { EXPECT_EQ(c.ai->mark, 0); }},
        {"a version that is a real", R"({"pc": [1.5, true]})",
         [](const loaded_controllers_t& c) { EXPECT_FALSE(c.pc->moved); }},
        {"texts and reals in integer places", R"({"pc": [1, "x", "7", true, [], true, 2.5, "9", 1.5]})",
         [](const loaded_controllers_t& c) {
             EXPECT_FALSE(c.pc->moved);
             EXPECT_EQ(c.pc->mark, 0);
             EXPECT_EQ(c.pc->left_room_cell, 0xFFFFFFFFu);
             EXPECT_FALSE(c.pc->area_random);
             EXPECT_EQ(c.pc->trail_reset_turn, -1);
         }},
        {"cells that are no integers read as -1", R"({"pc": [1, true, 0, false, [1, "2", 3.5, [4], null, {"a": 1}, 7]]})",
         [](const loaded_controllers_t& c) { EXPECT_EQ(c.pc->trail, (cell_trail_t{1, -1, -1, -1, -1, -1, 7})); }},
        {"a nested array in a scalar place, a scalar in an array place", R"({"pc": [1, [true], [3], false, 9]})",
         [](const loaded_controllers_t& c) {
             EXPECT_FALSE(c.pc->moved);
             EXPECT_EQ(c.pc->mark, 0);
             EXPECT_TRUE(c.pc->trail.empty());
         }},
        {"random states that are no numbers", R"({"ai": [1, false, 0, false, false, 0, "1", [2]]})",
         [](const loaded_controllers_t& c) {
             EXPECT_EQ(c.ai->random_0.value(), lost_random_state);
             EXPECT_EQ(c.ai->random_1.value(), lost_random_state);
         }},
        {"a damaged morph",
         R"({"ai": [1, false, 0, false, false, 0, 1, 2, [], [], 3, null, false, false, false, 0, 0, 0, 0, 0,
                   false, 0, 0, false, false, 0, ["x"]]})",
         [](const loaded_controllers_t& c) {
             ASSERT_TRUE(c.ai->morph);
             EXPECT_EQ(c.ai->morph->state.value(), lost_random_state);
             EXPECT_EQ(c.ai->morph->unit_id, 0);
         }},
        {"an array longer than the items", R"({"pc": [1, true, 3, true, [], true, 4, 5, 6, 7, 8, 9, 10, 11]})",
         [](const loaded_controllers_t& c) {
             EXPECT_EQ(c.pc->trail_reset_at, 7u);
             EXPECT_EQ(c.pc->tally, 8);
         }},
        {"keys that hold no arrays", R"({"pc": 1, "ai": {"a": 1}})",
         [](const loaded_controllers_t& c) {
             EXPECT_FALSE(c.pc);
             EXPECT_FALSE(c.ai);
         }},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        const test::saved_tree_t saved = from_json(c.json);
        const loaded_controllers_t loaded = load_controllers(saved.tree);
        c.expect(loaded);
    }
}

} // namespace
