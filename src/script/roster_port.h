#pragma once
// Party, player and valet roster bindings: what the script package calls for them. Until the dungeon installs its
// own implementation, every member answers "not available" (a neutral value and one log line).
#include "script/binding_port.h"

namespace orvane::script {

class roster_port {
public:
    virtual ~roster_port() = default;

    virtual bool BTL_ResetStatus(bool /*to_level_one*/) { return not_available<bool>("_BTL_ResetStatus"); }
    virtual bool BTL_ResetItem() { return not_available<bool>("BTL_ResetItem"); }
    virtual bool BTL_ResetGameData() { return not_available<bool>("BTL_ResetGameData"); }
    virtual void BTL_TestStatus(int /*n1*/, int /*n2*/, int /*n3*/, int /*n4*/, int /*n5*/, int /*n6*/, int /*n7*/,
                                int /*n8*/, int /*n9*/) {
        return not_available<void>("_BTL_TestStatus");
    }
    virtual void BTL_TestStatus2(int /*n1*/, int /*n2*/, int /*n3*/, int /*n4*/, int /*n5*/, int /*n6*/, int /*n7*/,
                                 int /*n8*/, int /*n9*/) {
        return not_available<void>("_BTL_TestStatus2");
    }
    virtual bool BTL_IsExistPlayer(int /*id*/) { return not_available<bool>("BTL_IsExistPlayer"); }
    virtual bool BTL_EnterPlayer(int /*id*/) { return not_available<bool>("BTL_EnterPlayer"); }
    virtual bool BTL_LeavePlayer(int /*id*/) { return not_available<bool>("BTL_LeavePlayer"); }
    virtual int BTL_GetActivePlayer() { return not_available<int>("BTL_GetActivePlayer"); }
    virtual bool BTL_SetActivePlayer(int /*id*/) { return not_available<bool>("_BTL_SetActivePlayer"); }
    virtual int BTL_NextActivePlayer() { return not_available<int>("BTL_NextActivePlayer"); }
    virtual int BTL_PrevActivePlayer() { return not_available<int>("BTL_PrevActivePlayer"); }
    virtual bool BTL_IsPlayerAlive() { return not_available<bool>("BTL_IsPlayerAlive"); }
    virtual bool BTL_IsBossAlive() { return not_available<bool>("BTL_IsBossAlive"); }
    virtual int BTL_GetPlayerLevel() { return not_available<int>("BTL_GetPlayerLevel"); }
    virtual int BTL_GetPlayerBestLevel() { return not_available<int>("BTL_GetPlayerBestLevel"); }
    virtual int BTL_GetPlayerExp() { return not_available<int>("BTL_GetPlayerExp"); }
    virtual int BTL_SetPlayerLevel(int /*level*/) { return not_available<int>("BTL_SetPlayerLevel"); }
    virtual int BTL_SetPlayerExp(int /*exp*/) { return not_available<int>("BTL_SetPlayerExp"); }
    virtual bool BTL_IsValetAlive(int /*id*/) { return not_available<bool>("_BTL_IsValetAlive"); }
    virtual bool BTL_IsValetExist(int /*id*/) { return not_available<bool>("BTL_IsValetExist"); }
    virtual bool BTL_IsValetActive(int /*id*/) { return not_available<bool>("BTL_IsValetActive"); }
    virtual int BTL_GetValetLevel(int /*id*/) { return not_available<int>("BTL_GetValetLevel"); }
    virtual int BTL_GetValetMinLevel(int /*id*/) { return not_available<int>("BTL_GetValetMinLevel"); }
    virtual int BTL_GetValetMaxLevel(int /*arg1*/) { return not_available<int>("_BTL_GetValetMaxLevel"); }
    virtual int BTL_GetValetExp(int /*id*/) { return not_available<int>("BTL_GetValetExp"); }
    virtual int BTL_GetRemainExp(int /*id*/) { return not_available<int>("BTL_GetRemainExp"); }
    virtual int BTL_GetTenderExp(int /*id*/) { return not_available<int>("BTL_GetTenderExp"); }
    virtual int BTL_GetValetCount() { return not_available<int>("BTL_GetValetCount"); }
    virtual bool BTL_SetValetActive(int /*id*/, bool /*on*/) { return not_available<bool>("BTL_SetValetActive"); }
    virtual int BTL_SetValetLevel(int /*id*/, int /*level*/) { return not_available<int>("BTL_SetValetLevel"); }
    virtual int BTL_SetValetExp(int /*id*/, int /*exp*/) { return not_available<int>("BTL_SetValetExp"); }
    virtual int BTL_AddValetExp(int /*id*/, int /*delta*/) { return not_available<int>("BTL_AddValetExp"); }
    virtual int BTL_BuildUpValet(int /*id*/, int /*step*/) { return not_available<int>("BTL_BuildUpValet"); }
    virtual bool BTL_EraseValet(int /*id*/) { return not_available<bool>("BTL_EraseValet"); }
    virtual void BTL_ResetActiveValets() { return not_available<void>("BTL_ResetActiveValets"); }
    virtual void BTL_NormalizeSpoofer() { return not_available<void>("BTL_NormalizeSpoofer"); }
    virtual void BTL_OnChangeMP(int /*delta*/) { return not_available<void>("BTL_OnChangeMP"); }
    virtual void BTL_OnInitializedFloor() { return not_available<void>("BTL_OnInitializedFloor"); }
};

namespace ports {
extern port_slot<roster_port> roster;
} // namespace ports

} // namespace orvane::script
