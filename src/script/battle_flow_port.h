#pragma once
// Dungeon presentation, process, result and rescue bindings: what the script package calls for them. Until the dungeon
// installs its own implementation, every member answers "not available" (a neutral value and one log line).
#include "script/binding_port.h"
#include <string>

namespace orvane::script {

class battle_flow_port {
public:
    virtual ~battle_flow_port() = default;

    virtual void BTL_PopupKotodama(int /*unit*/, int /*grade*/, bool /*flag*/) {
        return not_available<void>("_BTL_PopupKotodama");
    }
    virtual void BTL_PopupYoukon(int /*n*/, bool /*flag*/) { return not_available<void>("_BTL_PopupYoukon"); }
    virtual bool BTL_LookPlayer(double /*t*/) { return not_available<bool>("_BTL_LookPlayer"); }
    virtual bool BTL_LookBoss(double /*n1*/, double /*n2*/, double /*n3*/, double /*n4*/, double /*n5*/, double /*n6*/,
                              double /*n7*/, double /*n8*/, double /*n9*/, double /*n10*/) {
        return not_available<bool>("_BTL_LookBoss");
    }
    virtual void BTL_PreLoad(int /*id*/) { return not_available<void>("BTL_PreLoad"); }
    virtual int BTL_GetEnemyCount() { return not_available<int>("BTL_GetEnemyCount"); }
    virtual bool BTL_IsVisible() { return not_available<bool>("BTL_IsVisible"); }
    virtual void BTL_SetVisible(bool /*arg1*/) { return not_available<void>("BTL_SetVisible"); }
    virtual bool BTL_IsActive() { return not_available<bool>("BTL_IsActive"); }
    virtual void BTL_SetActive(bool /*active*/, bool /*second_mode*/) { return not_available<void>("_BTL_SetActive"); }
    virtual bool BTL_Run() { return not_available<bool>("_BTL_Run"); }
    virtual int BTL_GetLatestResult() { return not_available<int>("BTL_GetLatestResult"); }
    virtual int BTL_GetLatestValue() { return not_available<int>("BTL_GetLatestValue"); }
    virtual double BTL_GetLatestFlags() { return not_available<double>("BTL_GetLatestFlags"); }
    virtual bool BTL_SetLatestResult(int /*n*/) { return not_available<bool>("BTL_SetLatestResult"); }
    virtual bool BTL_SetLatestValue(int /*n*/) { return not_available<bool>("BTL_SetLatestValue"); }
    virtual bool BTL_SetLatestFlags(double /*n*/) { return not_available<bool>("BTL_SetLatestFlags"); }
    virtual bool BTL_ReserveWinEvent() { return not_available<bool>("_BTL_ReserveWinEvent"); }
    virtual void BTL_Release() { return not_available<void>("_BTL_Release"); }
    virtual bool BTL_IsOperationGuide() { return not_available<bool>("BTL_IsOperationGuide"); }
    virtual void BTL_SetOperationGuide(bool /*on*/, float /*a*/, float /*b*/) {
        return not_available<void>("_BTL_SetOperationGuide");
    }
    virtual const char* BTL_GetInputKeyText(int /*code*/, int /*device*/, bool /*b1*/, bool /*b2*/) {
        return not_available<const char*>("_BTL_GetInputKeyText");
    }
    virtual void BTL_AddedSummons() { return not_available<void>("BTL_AddedSummons"); }
    virtual bool BTL_IsStopTheWorld() { return not_available<bool>("BTL_IsStopTheWorld"); }
    virtual void BTL_StoreMusicNo(int /*n*/) { return not_available<void>("_BTL_StoreMusicNo"); }
    virtual bool BTL_CollectRescue() { return not_available<bool>("BTL_CollectRescue"); }
};

namespace ports {
extern port_slot<battle_flow_port> battle_flow;
} // namespace ports

} // namespace orvane::script
