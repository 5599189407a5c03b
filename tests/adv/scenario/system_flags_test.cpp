#include "adv/scenario/system_flags.h"
#include "foundation/runtime/clock.h"

#include "adv/message_fixture.h"

using namespace orvane;
using orvane::test::message_window_test;

namespace {

using SystemFlags = message_window_test;

TEST_F(SystemFlags, PlainFlagsStoreAndAnswerWhetherTheyWereSet)
{
    for (int n : {2, 3, 6, 12, 13, 17, 18, 20, 24, 25}) {
        adv::SetSystemFlag(n, 0);
        EXPECT_FALSE(adv::SetSystemFlag(n, 1)) << n;
        EXPECT_EQ(adv::GetSystemFlag(n), 1) << n;
        EXPECT_TRUE(adv::SetSystemFlag(n, 0)) << n;
        EXPECT_EQ(adv::GetSystemFlag(n), 0) << n;
    }
}

TEST_F(SystemFlags, LoadAndSaveAreTheProgressSwitchesAndTheHoldIsTheSnapshots)
{
    EXPECT_EQ(adv::GetSystemFlag(0), 1);
    adv::SetSystemFlag(0, 0);
    EXPECT_FALSE(adv::scenario_progress().loadEnabled);
    adv::SetSystemFlag(1, 0);
    EXPECT_FALSE(adv::scenario_progress().saveEnabled);
    adv::SetSystemFlag(11, 1);
    EXPECT_TRUE(adv::save_snapshot().snapshotHold);
    adv::SetSystemFlag(11, 0);
    // Numbers outside the table read as flag 0.
    EXPECT_EQ(adv::GetSystemFlag(26), 0);
}

TEST_F(SystemFlags, ReadOnlyFlagsRefuseAndChangeNothing)
{
    settings.adv_effect_enable = 1;
    settings.movie_skip = 1;
    settings.msg_skip_low_cancel = 1;
    adv::scenario_state().closeRequested = 1;
    for (int n : {7, 9, 10, 15}) {
        EXPECT_FALSE(adv::SetSystemFlag(n, 0)) << n;
        EXPECT_EQ(adv::GetSystemFlag(n), 1) << n;
    }
}

TEST_F(SystemFlags, FlagsWithRulesChangeWhatTheyGovern)
{
    adv::scenario_state_t& state = adv::scenario_state();
    state.autoMode = 1;
    state.skipToggle = 1;
    adv::SetSystemFlag(8, 1);
    EXPECT_EQ(state.autoMode, 0);
    EXPECT_EQ(state.skipToggle, 0);
    adv::SetSystemFlag(8, 0);

    state.skipToggle = 1;
    adv::SetSystemFlag(4, 1);
    EXPECT_EQ(state.skipToggle, 0);
    adv::SetSystemFlag(4, 0);

    // Flag 21 takes only 1, with the clock (fixed here: the machine's clock reads 0 at first).
    set_clock_source([] { return 12.5; });
    EXPECT_FALSE(adv::SetSystemFlag(21, 0));
    EXPECT_EQ(state.clockMark, 0);
    adv::SetSystemFlag(21, 1);
    EXPECT_EQ(state.clockMark, 1);
    EXPECT_EQ(state.clockMarkTimes[0], 12.5);
    EXPECT_EQ(state.clockMarkTimes[1], 12.5);
    set_clock_source({});

    // Flag 22 reads whether a strict wait was cut short; the reset clears it.
    state.strictWaitState = -1;
    EXPECT_EQ(adv::GetSystemFlag(22), 1);
    adv::ClearPendingState();
    EXPECT_EQ(adv::GetSystemFlag(22), 0);

    adv::SetSystemFlag(16, 1);
    EXPECT_EQ(state.flag16Copy, 1);

    adv::message_slots()[0].lineCount = 2;
    adv::SetSystemFlag(19, 1);
    EXPECT_EQ(adv::message_slots()[0].lineCount, -1);
}

TEST_F(SystemFlags, SkipFlagsToggleAsTheSkipKeyDoes)
{
    adv::scenario_state_t& state = adv::scenario_state();
    settings.msg_skip_unseen = 1;
    state.autoMode = 1;
    adv::SetSystemFlag(23, 1);
    EXPECT_EQ(state.skipToggle, 1);
    EXPECT_EQ(state.skipActive, 1);
    EXPECT_EQ(state.autoMode, 0);
    adv::SetSystemFlag(23, 1); // no change, no toggle
    EXPECT_EQ(state.skipToggle, 1);
    adv::SetSystemFlag(14, 0);
    EXPECT_EQ(state.skipToggle, 0);

    // Unread pages are not skipped unless the setting allows it.
    settings.msg_skip_unseen = 0;
    adv::ToggleSkip();
    EXPECT_EQ(state.skipToggle, 0);
    adv::message_hooks().page_read_before = [] { return true; };
    adv::ToggleSkip();
    EXPECT_EQ(state.skipToggle, 1);
    state.inputLocked = 1;
    adv::ToggleSkip();
    adv::ToggleSkip();
    EXPECT_EQ(state.skipActive, 0);
}

TEST_F(SystemFlags, AutoOffGivesTheClickWaitBackAndCancelsTheAutoWait)
{
    adv::scenario_state_t& state = adv::scenario_state();
    state.skipToggle = 1;
    adv::ToggleAuto();
    EXPECT_EQ(state.autoMode, 1);
    EXPECT_EQ(state.skipToggle, 0);
    state.savedClickWait = 1;
    state.clickWait = 0;
    state.waitMs = state.autoWaitMs = 1000;
    adv::ToggleAuto();
    EXPECT_EQ(state.autoMode, 0);
    EXPECT_EQ(state.clickWait, 1);
    EXPECT_EQ(state.waitMs, 0u);
    // A visible scenario menu keeps auto mode off.
    adv::message_hooks().scenario_menu_visible = [] { return true; };
    adv::ToggleAuto();
    EXPECT_EQ(state.autoMode, 0);
}

} // namespace
