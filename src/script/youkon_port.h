#pragma once
// Youkon, youriki and shortcut bindings: what the script package calls for them. Until the dungeon installs its
// own implementation, every member answers "not available" (a neutral value and one log line).
#include "script/binding_port.h"

namespace orvane::script {

class youkon_port {
public:
    virtual ~youkon_port() = default;

    virtual int BTL_GetYoukon() { return not_available<int>("BTL_GetYoukon"); }
    virtual int BTL_GetYoukonLimit() { return not_available<int>("BTL_GetYoukonLimit"); }
    virtual int BTL_SetYoukon(int /*v*/) { return not_available<int>("BTL_SetYoukon"); }
    virtual int BTL_AddYoukon(int /*delta*/) { return not_available<int>("BTL_AddYoukon"); }
    virtual int BTL_GetValetYoukon(int /*id*/, int /*slot*/) { return not_available<int>("_BTL_GetValetYoukon"); }
    virtual int BTL_GetValetYoukonLimit(int /*id*/, int /*slot*/) {
        return not_available<int>("_BTL_GetValetYoukonLimit");
    }
    virtual int BTL_SetValetYoukon(int /*id*/, int /*slot*/, int /*v*/) {
        return not_available<int>("BTL_SetValetYoukon");
    }
    virtual int BTL_AddValetYoukon(int /*id*/, int /*slot*/, int /*delta*/) {
        return not_available<int>("BTL_AddValetYoukon");
    }
    virtual int BTL_ComputeSetYoukonCost(int /*id*/, int /*slot*/, int /*v*/) {
        return not_available<int>("BTL_ComputeSetYoukonCost");
    }
    virtual int BTL_ComputeAddYoukonCost(int /*id*/, int /*slot*/, int /*delta*/) {
        return not_available<int>("BTL_ComputeAddYoukonCost");
    }
    virtual int BTL_GetValetYourikiLimit() { return not_available<int>("BTL_GetValetYourikiLimit"); }
    virtual int BTL_GetValetYouriki(int /*id*/) { return not_available<int>("BTL_GetValetYouriki"); }
    virtual int BTL_SetValetYouriki(int /*id*/, int /*v*/) { return not_available<int>("BTL_SetValetYouriki"); }
    virtual int BTL_AddValetYouriki(int /*id*/, int /*delta*/) { return not_available<int>("BTL_AddValetYouriki"); }
    virtual bool BTL_IsActiveYouriki(int /*unit_id*/) { return not_available<bool>("_BTL_IsActiveYouriki"); }
    virtual bool BTL_CheckYouriki() { return not_available<bool>("BTL_CheckYouriki"); }
    virtual int BTL_GetValetYourikiRank(int /*id*/) { return not_available<int>("BTL_GetValetYourikiRank"); }
    virtual int BTL_GetValetYourikiRankLimit(int /*id*/) { return not_available<int>("BTL_GetValetYourikiRankLimit"); }
    virtual int BTL_GetValetYourikiRankSkill(int /*id*/, int /*rank*/) {
        return not_available<int>("BTL_GetValetYourikiRankSkill");
    }
    virtual int BTL_SetValetYourikiRank(int /*id*/, int /*rank*/) {
        return not_available<int>("BTL_SetValetYourikiRank");
    }
    virtual int BTL_AddValetYourikiRank(int /*id*/, int /*delta*/) {
        return not_available<int>("BTL_AddValetYourikiRank");
    }
    virtual bool BTL_SetShortcut(int /*kind*/, int /*index*/, int /*id*/, int /*value*/) {
        return not_available<bool>("_BTL_SetShortcut");
    }
};

namespace ports {
extern port_slot<youkon_port> youkon;
} // namespace ports

} // namespace orvane::script
