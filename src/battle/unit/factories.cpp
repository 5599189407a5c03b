#include "battle/unit/factories.h"

#include "battle/logic/commands/turn_command.h"
#include "data/tables/row_layouts.h"

namespace orvane::battle::unit {

namespace {

constexpr std::int32_t unit_kind = 1;

bool is_unit_row(const object_init_t& init)
{
    return init.race && init.race->kind == unit_kind;
}

template <class Object, class... Extra>
std::shared_ptr<Object> make_if(bool accepted, const object_init_t& init, const Extra&... extra)
{
    if (!accepted)
        return nullptr;
    return std::make_shared<Object>(init, extra...);
}

} // namespace

std::shared_ptr<bogey_unit_t> make_bogey(const object_init_t& init)
{
    return make_if<bogey_unit_t>(is_unit_row(init), init);
}

std::shared_ptr<player_unit_t> make_player(const object_init_t& init)
{
    std::shared_ptr<player_unit_t> player = make_if<player_unit_t>(is_unit_row(init), init);
    if (player)
        player->controller();
    return player;
}

std::shared_ptr<enemy_unit_t> make_enemy(const object_init_t& init)
{
    return make_if<enemy_unit_t>(is_unit_row(init), init);
}

std::shared_ptr<valet_unit_t> make_valet(const object_init_t& init)
{
    return make_if<valet_unit_t>(is_unit_row(init), init);
}

std::shared_ptr<ltrap_t> make_trap(const object_init_t& init)
{
    return make_if<ltrap_t>(init.race && init.race->is_trap(), init);
}

std::shared_ptr<lower_t> make_lower(const object_init_t& init)
{
    const bool plain = init.race && init.race->kind != unit_kind && !init.race->is_trap() && !init.race->is_item();
    return make_if<lower_t>(plain, init);
}

std::shared_ptr<litem_t> make_item(const object_init_t& init, const data::item_t& item)
{
    return make_if<litem_t>(init.race && init.race->is_item(), init, battle::copy_item_data(item));
}

} // namespace orvane::battle::unit
