#pragma once
// Unit and floor population bindings: what the script package calls for them. Until the dungeon installs its
// own implementation, every member answers "not available" (a neutral value and one log line).
#include "script/binding_port.h"

namespace orvane::script {

class unit_port {
public:
    virtual ~unit_port() = default;

    virtual bool BTL_SetPlayer(int /*x*/, int /*z*/, int /*dir*/) { return not_available<bool>("_BTL_SetPlayer"); }
    virtual int BTL_GetPlayerX() { return not_available<int>("BTL_GetPlayerX"); }
    virtual int BTL_GetPlayerZ() { return not_available<int>("BTL_GetPlayerZ"); }
    virtual int BTL_GetPlayerDir() { return not_available<int>("BTL_GetPlayerDir"); }
    virtual int BTL_AddAnyUnit(int /*id*/, int /*x*/, int /*z*/, int /*direction*/, int /*level*/, int /*options*/,
                               int /*arg7*/, int /*arg8*/) {
        return not_available<int>("_BTL_AddAnyUnit");
    }
    virtual bool BTL_AddSelectItem(int /*x*/, int /*z*/) { return not_available<bool>("_BTL_AddSelectItem"); }
    virtual bool BTL_CarryEnemy(int /*serial*/) { return not_available<bool>("_BTL_CarryEnemy"); }
    virtual bool BTL_AddInitialEnemy(int /*a*/, int /*b*/) { return not_available<bool>("_BTL_AddInitialEnemy"); }
    virtual bool BTL_AddInitialRescueEnemy(int /*arg1*/) { return not_available<bool>("_BTL_AddInitialRescueEnemy"); }
    virtual bool BTL_ZakoKotodamaCanceller() { return not_available<bool>("_BTL_ZakoKotodamaCanceller"); }
    virtual bool BTL_ZakoYoukonCanceller() { return not_available<bool>("_BTL_ZakoYoukonCanceller"); }
    virtual bool BTL_ZakoYourikiCanceller() { return not_available<bool>("_BTL_ZakoYourikiCanceller"); }
    virtual bool BTL_BossGrabCanceller() { return not_available<bool>("_BTL_BossGrabCanceller"); }
    virtual bool BTL_ReserveZako() { return not_available<bool>("BTL_ReserveZako"); }
    virtual bool BTL_ReserveMutant() { return not_available<bool>("BTL_ReserveMutant"); }
    virtual bool BTL_AddInitialStop() { return not_available<bool>("BTL_AddInitialStop"); }
    virtual bool BTL_AddInitialTrap_(bool /*flag*/) { return not_available<bool>("BTL_AddInitialTrap_"); }
    virtual bool BTL_AddInitialItem() { return not_available<bool>("BTL_AddInitialItem"); }
    virtual bool BTL_IsFinishAsSoonAsPossible() { return not_available<bool>("BTL_IsFinishAsSoonAsPossible"); }
    virtual bool BTL_FinishAsSoonAsPossible() { return not_available<bool>("BTL_FinishAsSoonAsPossible"); }
    virtual bool BTL_DisableSave() { return not_available<bool>("BTL_DisableSave"); }
    virtual int BTL_AddRewardItem(int /*x*/, int /*z*/, int /*dir*/, double /*rate*/, int /*unit*/,
                                  bool /*exclude_marked*/) {
        return not_available<int>("_BTL_AddRewardItem");
    }
};

namespace ports {
extern port_slot<unit_port> units;
} // namespace ports

} // namespace orvane::script
