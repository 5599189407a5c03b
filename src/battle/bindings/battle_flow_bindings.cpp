// The dungeon's pop-ups, camera looks, process control, the latest battle result and the other
// floor-wide answers of the scripts. Without a dungeon the live-floor members do nothing and
// answer false or 0.
#include "battle/bindings/script_ports.h"
#include "battle/presentation/presentation.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/world/camera_looks.h"
#include "battle/system/population/defeat_drops.h"
#include "battle/system/floors/floor_start_hooks.h"
#include "battle/keys/key_config.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "data/rules/deviltry.h"
#include "data/tables/lookups.h"
#include "script/battle_flow_port.h"
#include "script/binding_values.h"

#include <cmath>
#include <optional>
#include <string>

namespace orvane::battle {

namespace {

constexpr float radians_per_degree = 0.017453292f;
constexpr std::int32_t win_event_reserved = 2;
// Key-text codes from 1000 on are the guide's input commands, offset by range.
constexpr int guide_codes = 1000;
constexpr int guide_offset = 603;
constexpr int second_guide_codes = 2000;
constexpr int second_guide_offset = 1603;
// Alternative commands asked in the same device mode.
constexpr std::int32_t same_mode_alternates = 2;

// A look's angle in degrees as radians; NaN (keep the camera's own) passes as it is.
float degrees_to_radians(double degrees)
{
    const auto angle = float(degrees);
    return std::isnan(angle) ? angle : angle * radians_per_degree;
}

// The latest result's fields read 0 while a dungeon body lives and no result is set.
bool result_reads_zero()
{
    return data::unpack_latest_result().kind == -1 && battle_process().body != nullptr;
}

int enemy_count(const system_t& system)
{
    int count = 0;
    for (const auto& [id, object] : system.units) {
        const auto* unit = dynamic_cast<const unit::unit_t*>(object.get());
        if (unit && (unit->side_flags & unit::side_party_bits) == 0)
            ++count;
    }
    return count;
}

class battle_flow_bindings_t : public script::battle_flow_port {
public:
    void BTL_PopupKotodama(int unit, int grade, bool flag) override
    {
        if (system_t* system = current_system(); system && grade != 0)
            popup_kotodama_at_player(*system, unit, grade, flag);
    }
    void BTL_PopupYoukon(int n, bool flag) override
    {
        if (system_t* system = current_system(); system && n >= 1)
            popup_youkon_at_player(*system, n, flag);
    }
    bool BTL_LookPlayer(double t) override
    {
        system_t* system = current_system();
        return system && look_player(*system, float(t));
    }
    bool BTL_LookBoss(double n1, double n2, double n3, double n4, double n5, double n6, double n7, double n8,
                      double n9, double n10) override
    {
        system_t* system = current_system();
        return system && look_unit(*system, script::to_int32(n1), float(n2), float(n3), float(n4),
                                   degrees_to_radians(n5), degrees_to_radians(n6), float(n7),
                                   degrees_to_radians(n8), float(n9), float(n10));
    }
    void BTL_PreLoad(int id) override
    {
        system_t* system = current_system();
        const info::unitinf_t* row = info::find_unitinf(id);
        if (system && row)
            system->interface->preload_actor(row->image_id());
    }
    int BTL_GetEnemyCount() override
    {
        const system_t* system = current_system();
        return system ? enemy_count(*system) : 0;
    }

    bool BTL_IsVisible() override { return process_visible(); }
    void BTL_SetVisible(bool visible) override { set_process_visible(visible); }
    bool BTL_IsActive() override { return process_active(); }
    void BTL_SetActive(bool active, bool second_mode) override { set_process_active(active, second_mode); }
    bool BTL_Run() override
    {
        const bool first_run = !battle_process().started;
        if (!run_process())
            return false;
        if (system_t* system = current_system(); system && first_run)
            run_start(*system);
        return true;
    }
    void BTL_Release() override { release_process(); }

    int BTL_GetLatestResult() override { return result_reads_zero() ? 0 : data::unpack_latest_result().kind; }
    int BTL_GetLatestValue() override { return result_reads_zero() ? 0 : data::unpack_latest_result().value; }
    double BTL_GetLatestFlags() override { return result_reads_zero() ? 0.0 : data::unpack_latest_result().flags; }
    bool BTL_SetLatestResult(int n) override
    {
        data::change_latest_result().kind = n == 0 ? -1 : n;
        return true;
    }
    bool BTL_SetLatestValue(int n) override
    {
        data::change_latest_result().value = n;
        return true;
    }
    bool BTL_SetLatestFlags(double n) override
    {
        data::change_latest_result().flags = script::to_uint32(n);
        return true;
    }
    bool BTL_ReserveWinEvent() override
    {
        system_t* system = current_system();
        if (!system)
            return false;
        system->win_event = win_event_reserved;
        return true;
    }

    bool BTL_IsOperationGuide() override { return presentation_port().operation_guide_shown(); }
    void BTL_SetOperationGuide(bool on, float a, float b) override
    {
        presentation_port().set_operation_guide(on, a, b);
    }
    // Codes below 1000 name the keys (device 2) or pad buttons (device 3) bound to a command.
    // From 1000 on they are the guide's input commands: below 2000 with alternatives unless
    // `b1` and only the first key name with `b2`, from 2000 on always with alternatives.
    const char* BTL_GetInputKeyText(int code, int device, bool b1, bool b2) override
    {
        std::optional<std::string> text;
        if (code >= second_guide_codes)
            text = presentation_port().input_key_text(code - second_guide_offset, device, same_mode_alternates, false);
        else if (code >= guide_codes)
            text = presentation_port().input_key_text(code - guide_offset, device, b1 ? 0 : same_mode_alternates, b2);
        else if (device == 2 || device == 3)
            text = data::key_config().binding_text(device == 2 ? data::KEYCFG::keyboard_kind : data::KEYCFG::pad_kind,
                                                   code);
        if (!text || text->empty())
            return nullptr;
        key_text_ = std::move(*text);
        return key_text_.c_str();
    }
    void BTL_AddedSummons() override
    {
        if (current_system())
            info::note_summons_changed();
    }
    bool BTL_IsStopTheWorld() override
    {
        const system_t* system = current_system();
        return system && system->world.stw != nullptr;
    }
    void BTL_StoreMusicNo(int n) override
    {
        if (current_system())
            data::change_dungeon_record().music = n;
    }
    bool BTL_CollectRescue() override
    {
        data::item_list_t::reset(data::item_list_id::delivery);
        return !data::item_list_t::unpack(data::item_list_id::delivery).slots.empty();
    }

private:
    // The package copies the text at once; it stays here until the next one is asked for.
    std::string key_text_;
};

} // namespace

script::battle_flow_port& battle_flow_bindings()
{
    static battle_flow_bindings_t bindings;
    return bindings;
}

} // namespace orvane::battle
