#include "battle/system/floors/floor_time.h"

#include "battle/presentation/presentation.h"
#include "battle/system/floors/floor_change.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "data/tables/config_documents.h"

#include <algorithm>
#include <cstdint>

namespace orvane::battle {

namespace {

constexpr std::int32_t stage_count_config = 53;
constexpr std::int32_t first_threshold_config = 54;
constexpr std::int32_t threshold_config_step = 3;
constexpr std::int32_t first_warning_text = 234;
// `next_stage_turns` when no stage is left; 0 asks the next check to look again.
constexpr std::uint32_t no_stage_left = 0x7FFFFFFF;

struct floor_time_check_t {
    system_t& system;
    bool catch_up;
    std::int32_t stage_count;
    std::uint32_t elapsed;

    void fire_stage(std::int32_t stage) const
    {
        system.next_stage_turns = 0;
        system.time_base = elapsed;
        if (!catch_up)
            system.interface->container()->push(
                system.interface->log(get_bt_text_at(bt_text_message_group, first_warning_text + stage, 0)));
        system.interface->container()->push(system.interface->set_floor_time_stage(stage, catch_up));
        system.time_final = stage_count != 0 && stage + 1 >= stage_count;
        system.time_stage = stage;
    }

    static std::uint32_t threshold(std::int32_t stage)
    {
        return std::uint32_t(std::max(data::config_int(first_threshold_config + threshold_config_step * stage, 0), 0));
    }

    void look_again() const
    {
        system.next_stage_turns = no_stage_left;
        system.next_stage = -1;
        for (std::int32_t stage = stage_count - 1; stage >= 0; --stage) {
            const std::uint32_t turns = threshold(stage);
            if (turns <= system.time_base)
                return;
            if (turns <= elapsed) {
                fire_stage(stage);
                if (!catch_up)
                    return;
                continue;
            }
            system.next_stage_turns = turns;
            system.next_stage = stage;
        }
    }
};

} // namespace

void check_floor_time(system_t& system, bool catch_up)
{
    system.last_check_ex_turns = system.ex_turns;
    if (!system.floor_info || floor_type_of(system.floor_info->floor_word) == rest_floor)
        return;
    const floor_time_check_t check{system, catch_up, data::config_int(stage_count_config, 0),
                                   system.ex_turns - system.tw_turns};
    if (system.next_stage_turns != 0) {
        if (system.next_stage_turns <= check.elapsed && system.next_stage_turns < no_stage_left)
            check.fire_stage(system.next_stage);
        return;
    }
    check.look_again();
}

} // namespace orvane::battle
