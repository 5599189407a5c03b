// Every change of the bindings reaches the saved record: after a scripted sequence, a save and a
// load give the same answers.
#include "bindings_fixture.h"
#include "data/party/valets.h"
#include "data/record/game_record.h"

#include <climits>
#include <vector>

using namespace orvane;

namespace {

class RecordRoundTrip : public test::BindingsTest {
protected:
    // The answers a script would read back.
    std::vector<std::int64_t> answers()
    {
        std::vector<std::int64_t> seen = {
            roster().BTL_GetActivePlayer(),  roster().BTL_IsExistPlayer(20),  roster().BTL_GetPlayerLevel(),
            roster().BTL_GetPlayerExp(),     roster().BTL_GetValetLevel(10),  roster().BTL_GetValetExp(10),
            roster().BTL_IsValetActive(10),  roster().BTL_IsValetExist(30),   youkon().BTL_GetYoukon(),
            youkon().BTL_GetValetYoukon(10, 1), youkon().BTL_GetValetYoukon(10, 4),
            lists().DAT_GetItemLimit(),      lists().DAT_GetItemCount(3),     lists().DAT_GetStorageCount(),
            lists().DAT_HasItem(600),        lists().DAT_HasStorage(700),
        };
        for (int n = 1; n <= lists().DAT_GetItemCount(3); ++n) {
            lists().DAT_SelectItem(n);
            seen.insert(seen.end(), {selected().DAT_GetSelectItemID(), std::int64_t(selected().DAT_GetSelectItemFlags()),
                                     selected().DAT_GetSelectItemStack(), selected().DAT_GetSelectItemOwner(),
                                     selected().DAT_GetSelectItemLevel()});
        }
        selected().DAT_UnselectItem();
        return seen;
    }
};

TEST_F(RecordRoundTrip, ASavedSequenceReadsBackTheSame)
{
    data::get_or_add_valet(10);
    data::get_or_add_valet(30);
    ASSERT_FALSE(data::game_record().valet.encoded().empty());

    roster().BTL_EnterPlayer(10);
    roster().BTL_EnterPlayer(20);
    roster().BTL_SetActivePlayer(20);
    roster().BTL_SetPlayerExp(35);
    roster().BTL_SetValetLevel(10, 3);
    roster().BTL_SetValetActive(10, true);
    roster().BTL_EraseValet(30);
    youkon().BTL_SetYoukon(120);
    youkon().BTL_SetValetYoukon(10, 1, 7);
    youkon().BTL_SetShortcut(10, 2, 600, 0);
    lists().DAT_SetItemLimit(8);
    lists().DAT_SetStorageLimit(8);
    lists().DAT_MakeItem(600, 3, 0, 2 << 3);
    lists().DAT_AddItem();
    lists().DAT_MakeItem(700, 1, 2, 2 << 3 | 1 << 10);
    lists().DAT_AddItem();
    selected().DAT_SetSelectItemLevel(5);
    lists().DAT_MakeItem(700, 1, 0, 0);
    lists().DAT_AddStorage();
    lists().DAT_SelectItem(1);
    selected().DAT_SetSelectItemStack(4);

    const std::vector<std::int64_t> before = answers();
    const std::vector<std::uint8_t> saved = data::save_game_record();
    data::reset_game_record();
    ASSERT_NE(answers(), before);
    data::load_game_record(saved);
    EXPECT_EQ(answers(), before);
}

} // namespace
