#pragma once
// Floor, stage and battle lifecycle bindings: what the script package calls for them. Until the dungeon installs its
// own implementation, every member answers "not available" (a neutral value and one log line).
#include "script/binding_port.h"
#include <string>

namespace orvane::script {

class floor_port {
public:
    virtual ~floor_port() = default;

    virtual bool BTL_IsSacrifice() { return not_available<bool>("BTL_IsSacrifice"); }
    virtual int BTL_InitFloor(int /*id*/, int /*maze*/, int /*sub*/, bool /*flag*/) {
        return not_available<int>("_BTL_InitFloor");
    }
    virtual int BTL_GetStageID(int /*id*/) { return not_available<int>("_BTL_GetStageID"); }
    virtual bool BTL_NextFloor(bool /*skip_boss*/, bool /*extra_floor*/, bool /*to_event*/, bool /*arg4*/) {
        return not_available<bool>("_BTL_NextFloor");
    }
    virtual const char* BTL_GetFloorName(int /*id*/) { return not_available<const char*>("_BTL_GetFloorName"); }
    virtual const char* BTL_GetFloorNameEx(int /*id*/) { return not_available<const char*>("_BTL_GetFloorNameEx"); }
    virtual std::string BTL_GetDropInfName() { return not_available<std::string>("BTL_GetDropInfName"); }
    virtual int BTL_FindEntryFloorSerial(int /*id*/) { return not_available<int>("BTL_FindEntryFloorSerial"); }
    virtual int BTL_FindBossFloorSerial(int /*id*/) { return not_available<int>("BTL_FindBossFloorSerial"); }
    virtual int BTL_GetTerrain(int /*id*/) { return not_available<int>("_BTL_GetTerrain"); }
    virtual int BTL_GetFloorNo(int /*id*/) { return not_available<int>("_BTL_GetFloorNo"); }
    virtual int BTL_GetFloorLevel(int /*id*/) { return not_available<int>("_BTL_GetFloorLevel"); }
    virtual bool BTL_IsAccelHungry() { return not_available<bool>("BTL_IsAccelHungry"); }
    virtual bool BTL_IsSnowFloor() { return not_available<bool>("BTL_IsSnowFloor"); }
    virtual bool BTL_IsRainFloor() { return not_available<bool>("BTL_IsRainFloor"); }
    virtual bool BTL_Initialize(bool /*flag*/) { return not_available<bool>("_BTL_Initialize"); }
    virtual void BTL_Initialized() { return not_available<void>("BTL_Initialized"); }
    virtual bool BTL_HasRestore() { return not_available<bool>("BTL_HasRestore"); }
    virtual bool BTL_RestoreData() { return not_available<bool>("BTL_RestoreData"); }
    virtual bool BTL_LoadStratum(bool /*restoring*/) { return not_available<bool>("_BTL_LoadStratum"); }
    virtual bool BTL_LoadRawStratum(int /*rank*/, const char* /*name*/, bool /*restoring*/) {
        return not_available<bool>("_BTL_LoadRawStratum");
    }
    virtual int BTL_GetRoomSizeX() { return not_available<int>("BTL_GetRoomSizeX"); }
    virtual int BTL_GetRoomSizeZ() { return not_available<int>("BTL_GetRoomSizeZ"); }
    virtual int Btl_GetOppositeDir(int /*x*/, int /*z*/, int /*unit*/) {
        return not_available<int>("_Btl_GetOppositeDir");
    }
    virtual bool BTL_IsStayEnemy() { return not_available<bool>("BTL_IsStayEnemy"); }
};

namespace ports {
extern port_slot<floor_port> floor;
} // namespace ports

} // namespace orvane::script
