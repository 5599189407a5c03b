#pragma once
// Item, storage and delivery list and equipment bindings: what the script package calls for them. Until the game data
// installs its own implementation, every member answers "not available" (a neutral value and one log line).
#include "script/binding_port.h"

namespace orvane::script {

class item_list_port {
public:
    virtual ~item_list_port() = default;

    virtual int DAT_GetItemLimit() { return not_available<int>("DAT_GetItemLimit"); }
    virtual int DAT_GetStorageLimit() { return not_available<int>("DAT_GetStorageLimit"); }
    virtual void DAT_SetItemLimit(int /*n*/) { return not_available<void>("DAT_SetItemLimit"); }
    virtual void DAT_SetStorageLimit(int /*n*/) { return not_available<void>("DAT_SetStorageLimit"); }
    virtual int DAT_GetItemCount(int /*mode*/) { return not_available<int>("_DAT_GetItemCount"); }
    virtual int DAT_GetStorageCount() { return not_available<int>("DAT_GetStorageCount"); }
    virtual int DAT_GetDeliveryCount() { return not_available<int>("DAT_GetDeliveryCount"); }
    virtual bool DAT_SelectItem(int /*n*/) { return not_available<bool>("DAT_SelectItem"); }
    virtual bool DAT_SelectStorage(int /*n*/) { return not_available<bool>("DAT_SelectStorage"); }
    virtual bool DAT_SelectDelivery(int /*n*/) { return not_available<bool>("DAT_SelectDelivery"); }
    virtual bool DAT_HasItem(int /*id*/) { return not_available<bool>("DAT_HasItem"); }
    virtual bool DAT_HasStorage(int /*id*/) { return not_available<bool>("DAT_HasStorage"); }
    virtual bool DAT_HasDelivery(int /*id*/) { return not_available<bool>("DAT_HasDelivery"); }
    virtual bool DAT_FindItem() { return not_available<bool>("DAT_FindItem"); }
    virtual bool DAT_FindStorage() { return not_available<bool>("DAT_FindStorage"); }
    virtual bool DAT_FindDelivery() { return not_available<bool>("DAT_FindDelivery"); }
    virtual int DAT_CanEraseItem() { return not_available<int>("DAT_CanEraseItem"); }
    virtual bool DAT_EraseItem() { return not_available<bool>("DAT_EraseItem"); }
    virtual bool DAT_EraseItem2(int /*id*/, int /*n*/) { return not_available<bool>("DAT_EraseItem2"); }
    virtual void DAT_EraseItemDungeon() { return not_available<void>("DAT_EraseItemDungeon"); }
    virtual void DAT_LostItem(bool /*all*/) { return not_available<void>("DAT_LostItem"); }
    virtual bool DAT_MakeItem(int /*id*/, int /*count*/, int /*level*/, double /*flags*/) {
        return not_available<bool>("_DAT_MakeItem");
    }
    virtual int DAT_CanEquip(int /*owner*/) { return not_available<int>("DAT_CanEquip"); }
    virtual bool DAT_Equip(int /*owner*/) { return not_available<bool>("DAT_Equip"); }
    virtual int DAT_CanUnequip() { return not_available<int>("DAT_CanUnequip"); }
    virtual bool DAT_Unequip() { return not_available<bool>("DAT_Unequip"); }
    virtual int DAT_CanAddItem() { return not_available<int>("DAT_CanAddItem"); }
    virtual bool DAT_AddItem() { return not_available<bool>("DAT_AddItem"); }
    virtual int DAT_CanAddStorage() { return not_available<int>("DAT_CanAddStorage"); }
    virtual bool DAT_AddStorage() { return not_available<bool>("DAT_AddStorage"); }
    virtual int DAT_CanAddDelivery() { return not_available<int>("DAT_CanAddDelivery"); }
    virtual bool DAT_AddDelivery() { return not_available<bool>("DAT_AddDelivery"); }
    virtual int DAT_CanAllStorage(int /*mode*/) { return not_available<int>("DAT_CanAllStorage"); }
    virtual bool DAT_AllStorage(int /*mode*/) { return not_available<bool>("DAT_AllStorage"); }
};

namespace ports {
extern port_slot<item_list_port> item_lists;
} // namespace ports

} // namespace orvane::script
