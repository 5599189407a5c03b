#include "battle/act/suborders/status_suborders.h"
#include "device/sound/voice_entry.h"
#include "battle/act/timeline_fixture.h"

using namespace orvane;
using namespace orvane::battle::act;
using Strings = std::vector<std::string>;

namespace {

using StatusSuborders = orvane::test::TimelinePlayback;

TEST_F(StatusSuborders, ALogLineWritesAtOnceAtMarkZeroAndAFrameAfterTheEndAtMarkEight)
{
    log_sequence = 4;
    show_log_t<0> now("now");
    show_log_t<8> late("late");
    log_sequence = 1;
    EXPECT_EQ(played(now), (Strings{"#2 wait 0", "#2 after #1", "#3 log_ex 4 \"now\"", "#3 after #2"}));
    played(late);
    EXPECT_NEAR(presentation.commands[3]->seconds, 9.0 + 1.0 / 30.0, 1e-12);
    EXPECT_EQ(calls[2], "#5 log_ex 4 \"late\"");
}

TEST_F(StatusSuborders, NothingConsumedShowsNothing)
{
    show_consumed_t nothing(5);
    EXPECT_EQ(played(nothing), Strings{});
}

TEST_F(StatusSuborders, ConsumedValuesMoveTogetherAtTheMotionsStartWithTheDpAsAWholeNumber)
{
    show_consumed_t consumed(5);
    consumed.hp = 12;
    consumed.hp_max = 30;
    consumed.mp = 3;
    consumed.mp_max = 9;
    consumed.tp = 40;
    consumed.tp_max = 100;
    consumed.dp = 2.9f;
    consumed.voices = std::make_shared<std::vector<sound::voice_t>>(1);
    EXPECT_EQ(played(consumed), (Strings{"#2 wait 1", "#2 after #1", "#3 set_pc_hp 12 30", "#3 after #2",
                                         "#4 set_mp_gauge 3 9", "#4 after #2", "#5 set_pc_tp 5 40 100 0", "#5 after #2",
                                         "#6 set_dp_gauge 2", "#6 after #2", "#7 wait 4.25", "#7 after #1",
                                         "#8 speak_voices [0:0:0] {}", "#8 after #7"}));
    show_consumed_t huge(5);
    huge.dp = 1e20f;
    EXPECT_EQ(played(huge)[2], "#10 set_dp_gauge 2147483647");
}

TEST_F(StatusSuborders, AnHpDisplayPlaysAtTheEndOrAtOnceAndAnOutsiderGetsOnlyItsFooter)
{
    show_hp_t player(1, 5, 10, 20, 1, 0);
    show_hp_t valet(2, 6, 11, 20, 0, 1);
    show_hp_t foe(0, 7, 12, 20, 0, 0);
    EXPECT_EQ(played(player), (Strings{"#2 wait 9", "#2 after #1", "#3 set_pc_hp 10 20", "#3 after #2",
                                       "#4 footer_hp 5 10 20 1", "#4 after #2"}));
    EXPECT_EQ(played(valet), (Strings{"#5 wait 0", "#5 after #1", "#6 set_valet_hp 6 11 20", "#6 after #5",
                                      "#7 footer_hp 6 11 20 0", "#7 after #5"}));
    EXPECT_EQ(played(foe), (Strings{"#8 wait 9", "#8 after #1", "#9 footer_hp 7 12 20 0", "#9 after #8"}));
}

TEST_F(StatusSuborders, TheDpTheSatietyAndAValetsTurn)
{
    show_dp_t dp(7);
    show_tp_t tp(5, 30, 100, 1);
    show_valet_turn_t turn;
    EXPECT_EQ(played(dp), (Strings{"#2 wait 9", "#2 after #1", "#3 set_dp_gauge 7", "#3 after #2"}));
    EXPECT_EQ(played(tp), (Strings{"#4 wait 9", "#4 after #1", "#5 set_pc_tp 5 30 100 1", "#5 after #4"}));
    EXPECT_EQ(played(turn), Strings{});
}

TEST_F(StatusSuborders, ALevelChangesThePanelThenTheGaugeThenTheWordAndNoWordOnALevelDown)
{
    const battle::cell_area_t box{2, 2, 3, 3};
    show_levelup_t player(1, 5, box, 4, 30, 50, 0, 2, 1);
    show_levelup_t valet_down(2, 6, box, 3, 20, 40, 1, -1, 0);
    show_levelup_t foe(0, 7, box, 5, 60, 60, 0, 1, 0);
    EXPECT_EQ(played(player), (Strings{"#2 wait 9", "#2 after #1", "#3 set_pc_level 4", "#3 after #2", "#4 set_pc_hp 30 50",
                                       "#4 after #3", "#5 pop_word_se_at (2,2,3,3) 5 1", "#5 after #4",
                                       "#6 footer_hp 5 30 50 0", "#6 after #2"}));
    EXPECT_EQ(played(valet_down), (Strings{"#7 wait 9", "#7 after #1", "#8 set_valet_level 6 3", "#8 after #7",
                                           "#9 set_valet_hp 6 20 40", "#9 after #8", "#10 footer_hp 6 20 40 1",
                                           "#10 after #7"}));
    EXPECT_EQ(played(foe), (Strings{"#11 wait 9", "#11 after #1", "#12 footer_hp 7 60 60 0", "#12 after #11"}));
}

} // namespace
