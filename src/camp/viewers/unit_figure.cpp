#include "camp/viewers/unit_figure.h"

#include "camp/system/camp_system.h"
#include "core/view_rect.h"
#include "device/input/di_application.h"
#include "interface/actors/rows/actor_rows.h"
#include "interface/commands/presentation/interface.h"

namespace orvane::camp {

namespace {

constexpr double rest_beyond_repeat = 0.1;
constexpr double figure_x = 1184, figure_y = 684, figure_scale = 0.4;

} // namespace

figure_holder_t::figure_holder_t(std::weak_ptr<figure_holder_t> self, system_t& system, std::int32_t race,
                                 double wait)
    : enable_pre_shared_from_this(std::move(self)), system(&system), race(race), wait(wait)
{
    priority = 0;
    system.advancers.add(shared_self());
}

void figure_holder_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    wait -= state.dt;
    if (wait > 0)
        return;
    const auto* row = Interface::find_actorinf(race);
    figure.reset();
    if (row && row->kind == sprite_kind) {
        const double scale = core::view_scale();
        const core::view_rect_t& view = core::view_rect();
        const double k = scale * figure_scale * row->scale;
        const D3DXVECTOR2 position{float(scale * figure_x + view.left + k * row->figure_x),
                                   float(scale * figure_y + view.top + k * row->figure_y)};
        figure = Interface::interface_t::load_puppet(*system, race, position, float(k), figure_priority, 1.0);
    }
    // Loaded or not, the figure stays as it is until the holder goes.
    system->advancers.remove(this);
}

std::vector<std::weak_ptr<figure_holder_t>>& figure_holders()
{
    static std::vector<std::weak_ptr<figure_holder_t>> holders;
    return holders;
}

double figure_wait()
{
    const DIApplication* input = DIApplication::current();
    return (input ? input->repeatInterval : 0.0) + rest_beyond_repeat;
}

std::shared_ptr<void> show_figure(system_t& system, std::int32_t race)
{
    if (race == 0)
        return {};
    std::vector<std::weak_ptr<figure_holder_t>>& holders = figure_holders();
    std::erase_if(holders, [](const std::weak_ptr<figure_holder_t>& holder) { return holder.expired(); });
    for (const std::weak_ptr<figure_holder_t>& entry : holders) {
        std::shared_ptr<figure_holder_t> holder = entry.lock();
        if (holder->race != race)
            continue;
        if (holder->wait > 0)
            holder->wait = figure_wait();
        return holder;
    }
    std::shared_ptr<figure_holder_t> made = pre_shared::make_pre_shared<figure_holder_t>(system, race, figure_wait());
    holders.push_back(made);
    return made;
}

} // namespace orvane::camp
