#pragma once
// Selected-item bindings: what the script package calls for them. Until the game data installs its
// own implementation, every member answers "not available" (a neutral value and one log line).
#include "script/binding_port.h"
#include <string>

namespace orvane::script {

class selected_item_port {
public:
    virtual ~selected_item_port() = default;

    virtual bool DAT_HasSelectItem() { return not_available<bool>("DAT_HasSelectItem"); }
    virtual void DAT_UnselectItem() { return not_available<void>("DAT_UnselectItem"); }
    virtual int DAT_GetSelectItemID() { return not_available<int>("DAT_GetSelectItemID"); }
    virtual int DAT_GetSelectItemGroup() { return not_available<int>("DAT_GetSelectItemGroup"); }
    virtual int DAT_GetSelectItemIndex() { return not_available<int>("DAT_GetSelectItemIndex"); }
    virtual std::string DAT_GetSelectItemShortName() {
        return not_available<std::string>("_DAT_GetSelectItemShortName");
    }
    virtual std::string DAT_GetSelectItemLongName() { return not_available<std::string>("_DAT_GetSelectItemLongName"); }
    virtual double DAT_GetSelectItemStaticFlags(int /*id*/) {
        return not_available<double>("_DAT_GetSelectItemStaticFlags");
    }
    virtual double DAT_GetSelectItemFlags() { return not_available<double>("DAT_GetSelectItemFlags"); }
    virtual int DAT_GetSelectItemType() { return not_available<int>("DAT_GetSelectItemType"); }
    virtual int DAT_GetSelectItemStackInit(int /*id*/) { return not_available<int>("_DAT_GetSelectItemStackInit"); }
    virtual int DAT_GetSelectItemStackLimit(int /*id*/) { return not_available<int>("_DAT_GetSelectItemStackLimit"); }
    virtual int DAT_GetSelectItemStack() { return not_available<int>("DAT_GetSelectItemStack"); }
    virtual double DAT_GetSelectItemRot() { return not_available<double>("DAT_GetSelectItemRot"); }
    virtual int DAT_GetSelectItemLevel() { return not_available<int>("DAT_GetSelectItemLevel"); }
    virtual int DAT_GetSelectItemOwner() { return not_available<int>("DAT_GetSelectItemOwner"); }
    virtual int DAT_GetSelectItemAppendsLimit(int /*id*/) {
        return not_available<int>("_DAT_GetSelectItemAppendsLimit");
    }
    virtual int DAT_GetSelectItemAppends() { return not_available<int>("DAT_GetSelectItemAppends"); }
    virtual bool DAT_SetSelectItemStack(int /*n*/) { return not_available<bool>("DAT_SetSelectItemStack"); }
    virtual bool DAT_SetSelectItemRot(double /*r*/) { return not_available<bool>("DAT_SetSelectItemRot"); }
    virtual bool DAT_SetSelectItemLevel(int /*n*/) { return not_available<bool>("DAT_SetSelectItemLevel"); }
    virtual bool DAT_SetSelectItemFlags(double /*flags*/) { return not_available<bool>("DAT_SetSelectItemFlags"); }
    virtual bool DAT_SetSelectEquopmentAutoLF(int /*floor_id*/) {
        return not_available<bool>("DAT_SetSelectEquopmentAutoLF");
    }
};

namespace ports {
extern port_slot<selected_item_port> selected_item;
} // namespace ports

} // namespace orvane::script
