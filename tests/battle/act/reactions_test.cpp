#include "battle/act/reactions.h"
#include "playback_fixture.h"

using namespace orvane;
using namespace orvane::battle::act;
using Strings = std::vector<std::string>;

namespace {

class HpDisplay : public test::Playback {
protected:
    Strings shown(std::uint32_t flags, const hp_values_t* record, bool damage_style, double recovery)
    {
        presentation.commands.clear();
        const battle::command_chain_ptr root = presentation.wait(0.0);
        calls.clear();
        end = test::command_name(
            show_hp_change(presentation, root, 5, flags, {1, 1, 2, 2}, {2, 1, 3, 2}, record, damage_style, recovery));
        return calls;
    }

    std::string end;
};

TEST_F(HpDisplay, TheGaugeFooterAndNumberOfAChange)
{
    const hp_values_t loss(30.0, 20.0, 40.0, -10.0, 0);
    EXPECT_EQ(shown(0x01, &loss, true, 0.0),
              (Strings{"#2 set_pc_hp 20 40", "#2 after #1", "#3 footer_hp 5 20 40 0", "#3 after #1",
                       "#4 pop_number_between (1,1,2,2) (2,1,3,2) 5 -10 1", "#4 after #1"}));
    EXPECT_EQ(end, "#4");
    EXPECT_EQ(shown(0x02, &loss, true, 0.0).front(), "#2 set_valet_hp 5 20 40");
}

TEST_F(HpDisplay, ARecoveryShowsAfterTheRestOfTheChangeAndAloneWhenItIsAllOfIt)
{
    const hp_values_t healed(20.0, 30.0, 40.0, 10.0, 0);
    EXPECT_EQ(shown(0, &healed, false, 10.0),
              (Strings{"#2 footer_hp 5 30 40 0", "#2 after #1", "#3 wait 0.4", "#3 after #1",
                       "#4 pop_number_between (1,1,2,2) (2,1,3,2) 5 10 0", "#4 after #3"}));
    EXPECT_EQ(end, "#1");
    const hp_values_t mixed(20.0, 25.0, 40.0, 5.0, 0);
    const Strings lines = shown(0, &mixed, true, 8.0);
    EXPECT_EQ(lines.at(2), "#3 pop_number_between (1,1,2,2) (2,1,3,2) 5 -3 1");
    EXPECT_EQ(lines.at(6), "#5 pop_number_between (1,1,2,2) (2,1,3,2) 5 8 0");
    EXPECT_EQ(end, "#3");
}

TEST_F(HpDisplay, NoRecordShowsOnlyTheRecovery)
{
    EXPECT_EQ(shown(0, nullptr, true, 0.0), Strings{});
    EXPECT_EQ(shown(0, nullptr, true, 3.0),
              (Strings{"#2 wait 0.4", "#2 after #1", "#3 pop_number_between (1,1,2,2) (2,1,3,2) 5 3 0", "#3 after #2"}));
}

} // namespace
