#include "battle/kit/rule_test.h"

#include "battle/kit/rule_tables.h"
#include "battle/system/world/battle_creation.h"
#include "battle/system/world/battle_process.h"
#include "script/script_variables.h"

namespace orvane::test {

void RuleTest::SetUp()
{
    use_rule_tables();
    script::script_variables.clear();
    reset_rule_state();
    ASSERT_TRUE(battle::initialize(false, true));
    system_ = battle::current_system();
    seed_rule_state(default_seed);
}

void RuleTest::TearDown()
{
    // A test may have released the battle itself; only a live system is emptied.
    if (battle::system_t* live = battle::current_system()) {
        live->units.clear();
        live->lowers = {};
    }
    system_ = nullptr;
    battle::release_process();
    reset_rule_state();
}

} // namespace orvane::test
