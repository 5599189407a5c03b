// The one item the camp and event scripts work on, read and changed field by field. Reads with
// nothing selected answer 0 (an empty name); writes then answer false and change nothing.
#include "battle/bindings/script_ports.h"
#include "battle/system/world/battle_process.h"
#include "data/items/item_selection.h"
#include "data/tables/lookups.h"
#include "platform/text/cp932.h"
#include "script/binding_values.h"
#include "script/script_variables.h"
#include "script/selected_item_port.h"

#include <algorithm>
#include <climits>

namespace orvane::battle {

namespace {

// The script's id for "the selected item's own row".
constexpr int selected_row_id = INT_MIN;

const info::unitinf_t* row_for(int id)
{
    if (id != selected_row_id)
        return info::find_unitinf(id);
    const data::item_t* slot = data::selected_slot();
    return slot ? slot->row : nullptr;
}

// The flags word as the scripts see it: byte 1 shows the appends 1 and 3-8 and the
// second flag, bit 0 of byte 2 append 9.
std::uint32_t visible_flags(const data::item_t& slot)
{
    const std::uint32_t own = slot.flags;
    const bool equipment = slot.is_equipment();
    const auto has = [&](std::int32_t append) { return equipment && slot.has_append(append); };
    std::uint32_t byte1 = 0;
    for (std::int32_t append = 3; append <= 8; ++append)
        if (has(append))
            byte1 |= 1u << (append - 1);
    if (has(1))
        byte1 |= 0x01;
    if (equipment && (own & data::item_second_flag))
        byte1 |= 0x02;
    const std::uint32_t byte2 = ((own >> 16) & 0xFE) | (has(9) ? 1u : 0u);
    return (own & 0xFF0000FFu) | byte1 << 8 | byte2 << 16;
}

std::string narrow_name(const std::u16string& name)
{
    return platform::text::utf16_to_cp932(name);
}

data::item_t* changed_plain_item()
{
    data::item_t* slot = data::selected_slot() ? data::change_selected_slot() : nullptr;
    return slot && !slot->is_equipment() ? slot : nullptr;
}

data::item_t* changed_equipment()
{
    data::item_t* slot = data::selected_slot() ? data::change_selected_slot() : nullptr;
    return slot && slot->is_equipment() ? slot : nullptr;
}

class selected_item_bindings_t : public script::selected_item_port {
public:
    bool DAT_HasSelectItem() override { return data::selection_group() != 0; }
    void DAT_UnselectItem() override { data::unselect(); }
    int DAT_GetSelectItemID() override { return selected() ? selected()->id : 0; }
    int DAT_GetSelectItemGroup() override { return data::selection_group(); }
    int DAT_GetSelectItemIndex() override { return int(data::selected_index() + 1); }
    std::string DAT_GetSelectItemShortName() override
    {
        return selected() ? narrow_name(selected()->short_name()) : std::string();
    }
    std::string DAT_GetSelectItemLongName() override
    {
        return selected() ? narrow_name(selected()->long_name()) : std::string();
    }
    // Flag words reach the script unsigned: bit 31 is a flag, not a sign.
    double DAT_GetSelectItemStaticFlags(int id) override
    {
        const info::unitinf_t* row = row_for(id);
        return row ? info::static_flags(*row) : 0;
    }
    double DAT_GetSelectItemFlags() override { return selected() ? visible_flags(*selected()) : 0; }
    int DAT_GetSelectItemType() override
    {
        const data::item_t* slot = selected();
        return !slot ? 0 : slot->row ? slot->row->kind : 11;
    }
    int DAT_GetSelectItemStackInit(int id) override
    {
        const info::unitinf_t* row = row_for(id);
        return row ? info::stack_init(*row) : 0;
    }
    int DAT_GetSelectItemStackLimit(int id) override
    {
        const info::unitinf_t* row = row_for(id);
        return row ? info::stack_limit(*row) : 0;
    }
    int DAT_GetSelectItemStack() override { return selected() ? selected()->count() : 0; }
    double DAT_GetSelectItemRot() override
    {
        const data::item_t* slot = selected();
        return slot && !slot->is_equipment() ? slot->rot : 0.0;
    }
    int DAT_GetSelectItemLevel() override
    {
        const data::item_t* slot = selected();
        return slot && slot->is_equipment() ? slot->level : 0;
    }
    int DAT_GetSelectItemOwner() override { return selected() ? selected()->owner() : 0; }
    int DAT_GetSelectItemAppendsLimit(int id) override
    {
        const info::unitinf_t* row = row_for(id);
        if (!row || !row->is_equipment())
            return 0;
        return row->two_appends() ? 2 : 1;
    }
    int DAT_GetSelectItemAppends() override
    {
        const data::item_t* slot = selected();
        return slot && slot->is_equipment() ? slot->append_count() : 0;
    }

    bool DAT_SetSelectItemStack(int n) override
    {
        data::item_t* slot = n > 0 ? changed_plain_item() : nullptr;
        if (!slot)
            return false;
        slot->owner_or_count = std::min(n, slot->row ? info::stack_limit(*slot->row) : 1);
        return true;
    }
    bool DAT_SetSelectItemRot(double r) override
    {
        const float rot = float(r);
        data::item_t* slot = rot >= 0 ? changed_plain_item() : nullptr;
        if (!slot)
            return false;
        slot->rot = rot;
        return true;
    }
    bool DAT_SetSelectItemLevel(int n) override
    {
        data::item_t* slot = changed_equipment();
        if (!slot)
            return false;
        slot->level = n;
        return true;
    }
    bool DAT_SetSelectItemFlags(double flags) override { return data::set_selected_flags(script::to_uint32(flags)); }
    bool DAT_SetSelectEquopmentAutoLF(int floor_id) override
    {
        const std::int32_t difficulty = script::GetScriptVar("Difficulty");
        if (system_t* system = current_system())
            return data::reroll_selected_equipment(floor_id, difficulty, system->rng_acqs[0]);
        return data::reroll_selected_equipment(floor_id, difficulty);
    }

private:
    static const data::item_t* selected() { return data::selected_slot(); }
};

} // namespace

script::selected_item_port& selected_item_bindings()
{
    static selected_item_bindings_t bindings;
    return bindings;
}

} // namespace orvane::battle
