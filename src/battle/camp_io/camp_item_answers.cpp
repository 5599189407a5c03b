#include "battle/camp_io/camp_item_answers.h"

#include "battle/camp_io/floor_io.h"
#include "battle/camp_io/throw_skills.h"
#include "battle/control/main.h"
#include "battle/logic/rules/camp_item_port.h"

#include <limits>

namespace orvane::battle {

namespace {

// Each answer is one call of the camp interface made on the stack over the floor.
class camp_item_answers_t : public logic::camp_item_port_t {
public:
    std::optional<logic::item_use_record_t> prepare_item_use(system_t& system, std::size_t index,
                                                             std::int32_t flag) override
    {
        const std::shared_ptr<main_t> controller = floor_controller(system);
        if (!controller || index > std::size_t(std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        io_t io(system, *controller);
        throw_record_t record;
        if (!io.take_out_for_throw(std::int32_t(index), record, flag))
            return std::nullopt;
        return logic::item_use_record_t{.user = record.thrower,
                                        .skill_row = record.mode_skill,
                                        .override_row = record.throw_skill,
                                        .value = 0,
                                        .item = floor_item_data(record.thrown),
                                        .hide = record.hide};
    }
    bool operate_slot(system_t& system, std::size_t index, std::int32_t flag) override
    {
        const std::shared_ptr<main_t> controller = floor_controller(system);
        if (!controller || index > std::size_t(std::numeric_limits<std::int32_t>::max()))
            return false;
        io_t io(system, *controller);
        return io.item_skill_unsealed(std::int32_t(index), flag != 0);
    }
};

} // namespace

void install_camp_item_answers()
{
    static camp_item_answers_t answers;
    logic::install_camp_item_port(&answers);
}

} // namespace orvane::battle
