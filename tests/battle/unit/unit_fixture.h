#pragma once
// Units made from the fixture tables without a battle (no system), saved records as trees, and
// race rows of our own for the flags the tables do not have.
#include "battle/kit/saved_records.h"
#include "battle/logic/commands/controllers.h"
#include "battle/system/world/battle_creation.h"
#include "battle/system/battle_fixture.h"
#include "battle/text/bt_text.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/loaders.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/valet_unit.h"
#include "data/party/valets.h"
#include "data/tables/lookups.h"
#include "foundation/ovd/ovd_value.h"

#include <memory>
#include <vector>

namespace orvane::test {

class UnitTest : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        battle::reset_bt_text();
        battle::bt_text_table().needs_load = false;
    }
    void TearDown() override
    {
        battle::reset_bt_text();
        BattleTest::TearDown();
    }

    static const info::unitinf_t& race(std::int32_t id) { return *info::find_unitinf(id); }
    static void name_race(std::int32_t id, const char* name)
    {
        battle::bt_text_table().groups[battle::bt_text_name_group].texts[id] = string_t(name);
    }

    battle::unit::object_init_t unit_init(const info::unitinf_t& row, std::uint32_t side_flags = 0)
    {
        return battle::unit::make_unit_init(nullptr, counter, row, 3, 4, 2, side_flags, source);
    }
    std::shared_ptr<battle::unit::enemy_unit_t> fresh_enemy(const info::unitinf_t& row, std::int32_t level = 1,
                                                             std::uint32_t side_flags = 0)
    {
        battle::unit::object_init_t init = unit_init(row, side_flags);
        init.fresh_spawn = true;
        init.spawn_level = level;
        return std::make_shared<battle::unit::enemy_unit_t>(init);
    }

    std::int32_t counter = 1;
    battle::unit::seed_source_t source{0x12345678, 0x9ABCDEF0, 0x0F0F0F0F, 0x80000001};
};

} // namespace orvane::test
