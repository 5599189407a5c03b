#include "camp/viewers/panel_makers.h"

#include "camp/system/facilitator.h"
#include "camp/viewers/dynamic_money_viewer.h"
#include "camp/viewers/status_panel.h"

namespace orvane::camp {

namespace {

std::shared_ptr<money_viewer_t> make_money_panel(system_t& system, money_panel_t kind, std::int32_t currency)
{
    switch (kind) {
    case money_panel_t::static_money:
        return pre_shared::make_pre_shared<static_money_viewer_t>(system, 0.0f);
    case money_panel_t::static_youkon:
        return pre_shared::make_pre_shared<static_youkon_viewer_t>(system);
    case money_panel_t::dynamic_money:
        return pre_shared::make_pre_shared<dynamic_money_viewer_t>(system, currency, 0.0f, true);
    case money_panel_t::dynamic_youkon:
        return pre_shared::make_pre_shared<dynamic_youkon_viewer_t>(system, currency);
    }
    return nullptr;
}

} // namespace

void install_panel_viewers()
{
    panel_makers() = {
        [](system_t& system) -> std::shared_ptr<status_viewer_t> {
            return pre_shared::make_pre_shared<status_panel_t>(system);
        },
        make_money_panel,
    };
}

} // namespace orvane::camp
