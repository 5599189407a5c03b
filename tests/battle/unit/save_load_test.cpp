#include "unit_fixture.h"

#include "data/record/record_codec.h"

#include <set>

using namespace orvane;
using namespace orvane::battle::unit;

namespace {

using UnitSaving = test::UnitTest;

std::vector<std::string> keys_of(const ovd::value_t& tree)
{
    std::vector<std::string> keys;
    for (const ovd::member_t& member : tree.members()->members())
        keys.emplace_back(member.key);
    return keys;
}

// Every member but the unit id, as its encoded bytes.
std::map<std::string, std::vector<std::uint8_t>> values_of(const ovd::value_t& tree)
{
    std::map<std::string, std::vector<std::uint8_t>> values;
    for (const ovd::member_t& member : tree.members()->members()) {
        if (member.key == "unit")
            continue;
        ovd::value_writer_t writer;
        ovd::write_value(writer, member.value);
        writer.append_encoded(values[std::string(member.key)]);
    }
    return values;
}

std::shared_ptr<object_t> reload(std::int32_t& counter, const object_t& object)
{
    const test::saved_tree_t saved = test::saved_record(object);
    if (object.base_race->kind == 1)
        return load_unit(nullptr, counter, *object.base_race, saved.tree);
    return load_lower(nullptr, counter, *object.base_race, saved.tree);
}

TEST_F(UnitSaving, EveryClassReadsBackItsKeysWithAFreshId)
{
    data::item_t sword(info::find_unitinf(700), 2);
    object_init_t trap_init = load_trap_init(nullptr, counter, race(-100), {});
    trap_init.trap_no = 3;
    trap_init.ext = true;
    trap_init.remaining = 5;
    info::unitinf_t plain_row = race(-100);
    plain_row.kind = 12;

    auto player_init = unit_init(race(10), side_player);
    player_init.hug = std::make_shared<hug_t>(hug_t{{}, {}, 1, 2, 3, 4, 5, 6, 7});
    player_init.hug->held.unit_id = 0x20000009;
    player_init.hug->holder.unit_id = 0x20000001;
    player_init.general = 42;
    auto valet_init = unit_init(race(20), 0x02);
    valet_init.chain_order = 2;
    valet_init.chain_flag = true;
    valet_init.member_arg = 8;
    const auto enemy = fresh_enemy(race(40), 5, 0x0200);
    enemy->change_state().carried.push_front(sword);

    const std::vector<std::pair<std::shared_ptr<object_t>, std::vector<std::string>>> cases = {
        {std::make_shared<player_unit_t>(player_init),
         {"unit", "race", "x", "z", "r", "seeds", "type", "general", "hug2"}},
        {std::make_shared<valet_unit_t>(valet_init),
         {"unit", "race", "x", "z", "r", "seeds", "type", "general", "valet"}},
        {enemy, {"unit", "race", "x", "z", "r", "seeds", "type", "general", "npc"}},
        {std::make_shared<bogey_unit_t>(unit_init(race(10), 0x0100)),
         {"unit", "race", "x", "z", "r", "seeds", "type", "general"}},
        {std::make_shared<ltrap_t>(trap_init), {"unit", "race", "x", "z", "no", "ext", "rem"}},
        {std::make_shared<litem_t>(load_object_init(nullptr, counter, race(700), {}), sword),
         {"unit", "race", "x", "z", "item"}},
        {std::make_shared<lower_t>(load_object_init(nullptr, counter, plain_row, {})), {"unit", "race", "x", "z"}},
    };
    for (const auto& [object, keys] : cases) {
        const test::saved_tree_t first = test::saved_record(*object);
        const std::string name = std::to_string(object->base_race->id);
        EXPECT_EQ(keys_of(first.tree), keys) << name;
        const std::shared_ptr<object_t> loaded = reload(counter, *object);
        ASSERT_NE(loaded, nullptr) << name;
        EXPECT_NE(loaded->unit_id, object->unit_id) << name;
        EXPECT_EQ(loaded->unit_id, 0x20000000 | (counter - 1)) << name;
        // A bogey comes back as the class its type names; the keys it wrote keep their values.
        const test::saved_tree_t second = test::saved_record(*loaded);
        auto values = values_of(second.tree);
        std::erase_if(values, [&](const auto& entry) { return !first.tree.members()->find(entry.first); });
        EXPECT_EQ(values, values_of(first.tree)) << name;
    }
}

TEST_F(UnitSaving, LoadersPickTheClassByTypeAndKind)
{
    const auto by_type = [&](std::int32_t type) {
        ovd::value_writer_t writer(ovd::value_writer_t::container_t::object);
        writer.put_key("type");
        writer.put_int32(type);
        std::vector<std::uint8_t> bytes;
        writer.append_encoded(bytes);
        const test::saved_tree_t saved = test::decoded(std::move(bytes));
        return load_unit(nullptr, counter, race(20), saved.tree);
    };
    EXPECT_NE(std::dynamic_pointer_cast<player_unit_t>(by_type(0x03)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<valet_unit_t>(by_type(0x02)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<enemy_unit_t>(by_type(0x0200)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<enemy_unit_t>(load_unit(nullptr, counter, race(20), {})), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<litem_t>(load_lower(nullptr, counter, race(600), {})), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ltrap_t>(load_lower(nullptr, counter, race(-100), {})), nullptr);
    const auto plain = load_lower(nullptr, counter, race(10), {});
    EXPECT_EQ(std::dynamic_pointer_cast<ltrap_t>(plain), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<litem_t>(plain), nullptr);
}

TEST_F(UnitSaving, MissingKeysTakeTheirDefaults)
{
    name_race(-100, "Pit");
    const auto trap = std::dynamic_pointer_cast<ltrap_t>(load_lower(nullptr, counter, race(-100), {}));
    EXPECT_EQ(trap->remaining, unlimited_uses);
    EXPECT_STREQ(trap->display_name().chars(), "Pit");
    trap->remaining = 0;
    EXPECT_STREQ(trap->display_name().chars(), "Pit(0)");

    ovd::value_writer_t writer(ovd::value_writer_t::container_t::object);
    writer.put_key("type");
    writer.put_int32(0x02);
    std::vector<std::uint8_t> bytes;
    writer.append_encoded(bytes);
    const test::saved_tree_t saved = test::decoded(std::move(bytes));
    const auto valet = std::dynamic_pointer_cast<valet_unit_t>(load_unit(nullptr, counter, race(20), saved.tree));
    EXPECT_EQ(valet->chain_order, -2);
    EXPECT_FALSE(valet->chain_flag);
    EXPECT_EQ(valet->member_arg, 0);
    EXPECT_EQ(valet->seed_lo(), 0u);
    EXPECT_EQ(valet->seed_hi(), 0x0139408Du);
    EXPECT_EQ(valet->dir, 4);
    EXPECT_EQ(valet->area, (stratum::cell_box{0, 0, 1, 1}));
    EXPECT_EQ(valet->general, 0);
    EXPECT_EQ(valet->hug.owned, nullptr);
}

TEST_F(UnitSaving, ASavedHugTakesItsDefaultsForMissingElements)
{
    ovd::value_writer_t writer(ovd::value_writer_t::container_t::object);
    writer.put_key("hug2");
    {
        ovd::value_writer_t hug = writer.begin_nested();
        hug.put_int32(0x20000005);
        hug.put_int32(0x20000003);
        hug.put_int32(6);
    }
    std::vector<std::uint8_t> bytes;
    writer.append_encoded(bytes);
    const test::saved_tree_t saved = test::decoded(std::move(bytes));
    const object_init_t init = load_unit_init(nullptr, counter, race(20), saved.tree, 0);
    ASSERT_NE(init.hug, nullptr);
    EXPECT_EQ(init.hug->held.unit_id, 0x20000005);
    EXPECT_EQ(init.hug->holder.unit_id, 0x20000003);
    EXPECT_EQ(init.hug->dir, 6);
    EXPECT_EQ(init.hug->holder_now_x, -1);
    EXPECT_EQ(init.hug->holder_now_z, -1);
    EXPECT_EQ(init.hug->holder_start_x, -2);
    EXPECT_EQ(init.hug->holder_start_z, -2);
    EXPECT_EQ(init.hug->held_start_x, -1);
    EXPECT_EQ(init.hug->held_start_z, -1);
    EXPECT_TRUE(init.hug->held.target.expired());
}

} // namespace
