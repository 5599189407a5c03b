// Every member of the party and item ports answers for itself once installed: none falls back
// to the "not available" answer of the script library.
#include "bindings_fixture.h"
#include "foundation/log/log.h"
#include "support/temp_folder.h"

#include <climits>

using namespace orvane;

namespace {

class PortCoverage : public test::BindingsTest {
protected:
    void SetUp() override
    {
        BindingsTest::SetUp();
        script::reset_not_available_reports();
        log_start();
    }
    void TearDown() override
    {
        script::reset_not_available_reports();
        BindingsTest::TearDown();
    }
    static std::string log_text() { return test::read_file_bytes(log_file_path()); }
};

TEST_F(PortCoverage, RosterMembers)
{
    script::roster_port& r = roster();
    r.BTL_ResetStatus(false); r.BTL_ResetItem(); r.BTL_ResetGameData();
    r.BTL_TestStatus(1, 1, 1, 1, 1, 1, 1, 1, 1); r.BTL_TestStatus2(1, 1, 1, 1, 1, 1, 1, 1, 1);
    r.BTL_IsExistPlayer(10); r.BTL_EnterPlayer(10); r.BTL_LeavePlayer(10); r.BTL_GetActivePlayer();
    r.BTL_SetActivePlayer(10); r.BTL_NextActivePlayer(); r.BTL_PrevActivePlayer(); r.BTL_IsPlayerAlive();
    r.BTL_IsBossAlive(); r.BTL_GetPlayerLevel(); r.BTL_GetPlayerBestLevel(); r.BTL_GetPlayerExp();
    r.BTL_SetPlayerLevel(2); r.BTL_SetPlayerExp(10); r.BTL_IsValetAlive(10); r.BTL_IsValetExist(10);
    r.BTL_IsValetActive(10); r.BTL_GetValetLevel(10); r.BTL_GetValetMinLevel(10); r.BTL_GetValetMaxLevel(0);
    r.BTL_GetValetExp(10); r.BTL_GetRemainExp(10); r.BTL_GetTenderExp(10); r.BTL_GetValetCount();
    r.BTL_SetValetActive(10, true); r.BTL_SetValetLevel(10, 2); r.BTL_SetValetExp(10, 2); r.BTL_AddValetExp(10, 2);
    r.BTL_BuildUpValet(10, 1); r.BTL_EraseValet(10); r.BTL_ResetActiveValets(); r.BTL_NormalizeSpoofer();
    r.BTL_OnChangeMP(1); r.BTL_OnInitializedFloor();
    EXPECT_EQ(log_text().find("not available"), std::string::npos) << log_text();
}

TEST_F(PortCoverage, YoukonMembers)
{
    script::youkon_port& y = youkon();
    y.BTL_GetYoukon(); y.BTL_GetYoukonLimit(); y.BTL_SetYoukon(1); y.BTL_AddYoukon(1);
    y.BTL_GetValetYoukon(10, 1); y.BTL_GetValetYoukonLimit(10, 1); y.BTL_SetValetYoukon(10, 1, 1);
    y.BTL_AddValetYoukon(10, 1, 1); y.BTL_ComputeSetYoukonCost(10, 1, 1); y.BTL_ComputeAddYoukonCost(10, 1, 1);
    y.BTL_GetValetYourikiLimit(); y.BTL_GetValetYouriki(10); y.BTL_SetValetYouriki(10, 1);
    y.BTL_AddValetYouriki(10, 1); y.BTL_IsActiveYouriki(10); y.BTL_CheckYouriki(); y.BTL_GetValetYourikiRank(10);
    y.BTL_GetValetYourikiRankLimit(10); y.BTL_GetValetYourikiRankSkill(10, 1); y.BTL_SetValetYourikiRank(10, 1);
    y.BTL_AddValetYourikiRank(10, 1); y.BTL_SetShortcut(10, 0, 600, 0);
    EXPECT_EQ(log_text().find("not available"), std::string::npos) << log_text();
}

TEST_F(PortCoverage, ItemMembers)
{
    script::selected_item_port& s = selected();
    script::item_list_port& l = lists();
    l.DAT_SetItemLimit(10); l.DAT_SetStorageLimit(10); l.DAT_MakeItem(600, 1, 0, 0); l.DAT_AddItem();
    s.DAT_HasSelectItem(); s.DAT_GetSelectItemID(); s.DAT_GetSelectItemGroup(); s.DAT_GetSelectItemIndex();
    s.DAT_GetSelectItemShortName(); s.DAT_GetSelectItemLongName(); s.DAT_GetSelectItemStaticFlags(INT_MIN);
    s.DAT_GetSelectItemFlags(); s.DAT_GetSelectItemType(); s.DAT_GetSelectItemStackInit(INT_MIN);
    s.DAT_GetSelectItemStackLimit(INT_MIN); s.DAT_GetSelectItemStack(); s.DAT_GetSelectItemRot();
    s.DAT_GetSelectItemLevel(); s.DAT_GetSelectItemOwner(); s.DAT_GetSelectItemAppendsLimit(INT_MIN);
    s.DAT_GetSelectItemAppends(); s.DAT_SetSelectItemStack(1); s.DAT_SetSelectItemRot(1);
    s.DAT_SetSelectItemLevel(1); s.DAT_SetSelectItemFlags(0); s.DAT_SetSelectEquopmentAutoLF(1);
    l.DAT_GetItemLimit(); l.DAT_GetStorageLimit(); l.DAT_GetItemCount(3); l.DAT_GetStorageCount();
    l.DAT_GetDeliveryCount(); l.DAT_SelectItem(1); l.DAT_SelectStorage(1); l.DAT_SelectDelivery(1);
    l.DAT_HasItem(600); l.DAT_HasStorage(600); l.DAT_HasDelivery(600); l.DAT_FindItem(); l.DAT_FindStorage();
    l.DAT_FindDelivery(); l.DAT_CanEraseItem(); l.DAT_EraseItem(); l.DAT_EraseItem2(600, 1);
    l.DAT_EraseItemDungeon(); l.DAT_LostItem(false); l.DAT_CanEquip(10); l.DAT_Equip(10); l.DAT_CanUnequip();
    l.DAT_Unequip(); l.DAT_CanAddItem(); l.DAT_CanAddStorage(); l.DAT_AddStorage(); l.DAT_CanAddDelivery();
    l.DAT_AddDelivery(); l.DAT_CanAllStorage(0); l.DAT_AllStorage(0);
    s.DAT_UnselectItem();
    EXPECT_EQ(log_text().find("not available"), std::string::npos) << log_text();
}

TEST_F(PortCoverage, FloorMembers)
{
    script::floor_port& f = floors();
    f.BTL_IsSacrifice(); f.BTL_InitFloor(1, 0, 0, false); f.BTL_GetStageID(1); f.BTL_NextFloor(false, false, false, false);
    f.BTL_GetFloorName(1); f.BTL_GetFloorNameEx(1); f.BTL_GetDropInfName(); f.BTL_FindEntryFloorSerial(1);
    f.BTL_FindBossFloorSerial(1); f.BTL_GetTerrain(1); f.BTL_GetFloorNo(1); f.BTL_GetFloorLevel(1);
    f.BTL_IsAccelHungry(); f.BTL_IsSnowFloor(); f.BTL_IsRainFloor(); f.BTL_Initialized(); f.BTL_HasRestore();
    f.BTL_RestoreData(); f.BTL_LoadStratum(false); f.BTL_LoadRawStratum(1, "x", false); f.BTL_GetRoomSizeX();
    f.BTL_GetRoomSizeZ(); f.Btl_GetOppositeDir(0, 0, 0); f.BTL_IsStayEnemy(); f.BTL_Initialize(false);
    EXPECT_EQ(log_text().find("not available"), std::string::npos) << log_text();
}

TEST_F(PortCoverage, UnitMembers)
{
    script::unit_port& u = units();
    u.BTL_SetPlayer(0, 0, 0); u.BTL_GetPlayerX(); u.BTL_GetPlayerZ(); u.BTL_GetPlayerDir();
    u.BTL_AddAnyUnit(10, 0, 0, 0, 1, 0, 0, 0); u.BTL_AddSelectItem(0, 0); u.BTL_CarryEnemy(1);
    u.BTL_AddInitialEnemy(0, 1); u.BTL_AddInitialRescueEnemy(0); u.BTL_ZakoKotodamaCanceller();
    u.BTL_ZakoYoukonCanceller(); u.BTL_ZakoYourikiCanceller(); u.BTL_BossGrabCanceller(); u.BTL_ReserveZako();
    u.BTL_ReserveMutant(); u.BTL_AddInitialStop(); u.BTL_AddInitialTrap_(false); u.BTL_AddInitialItem();
    u.BTL_IsFinishAsSoonAsPossible(); u.BTL_FinishAsSoonAsPossible(); u.BTL_DisableSave();
    u.BTL_AddRewardItem(0, 0, 0, 1, 0, false);
    EXPECT_EQ(log_text().find("not available"), std::string::npos) << log_text();
}

TEST_F(PortCoverage, BattleFlowMembers)
{
    script::battle_flow_port& b = flow();
    b.BTL_PopupKotodama(10, 1, false); b.BTL_PopupYoukon(1, false); b.BTL_LookPlayer(1); b.BTL_PreLoad(10);
    b.BTL_LookBoss(0, 0, 0, 0, 0, 0, 0, 0, 0, 0); b.BTL_GetEnemyCount(); b.BTL_IsVisible(); b.BTL_SetVisible(true);
    b.BTL_IsActive(); b.BTL_SetActive(true, false); b.BTL_Run(); b.BTL_GetLatestResult(); b.BTL_GetLatestValue();
    b.BTL_GetLatestFlags(); b.BTL_SetLatestResult(1); b.BTL_SetLatestValue(1); b.BTL_SetLatestFlags(1);
    b.BTL_ReserveWinEvent(); b.BTL_Release(); b.BTL_IsOperationGuide(); b.BTL_SetOperationGuide(false, 0, 0);
    b.BTL_GetInputKeyText(1, 2, false, false); b.BTL_AddedSummons(); b.BTL_IsStopTheWorld(); b.BTL_StoreMusicNo(1);
    b.BTL_CollectRescue();
    EXPECT_EQ(log_text().find("not available"), std::string::npos) << log_text();
}

} // namespace
