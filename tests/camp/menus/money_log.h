#pragma once
// A money panel that logs the previews and the amounts the menus set.
#include "camp/menus/items/item_menu_fixture.h"

#include "camp/viewers/dynamic_money_viewer.h"

#include <memory>
#include <string>

namespace orvane::camp::test {

class money_log_t : public dynamic_money_viewer_t {
public:
    money_log_t(std::weak_ptr<money_log_t> self, system_t& system, log_t& log, std::int32_t currency)
        : dynamic_money_viewer_t(std::move(self), system, currency, 0.0f, false), log(log)
    {
    }
    std::shared_ptr<void> preview_change(std::int32_t delta) override
    {
        log.push_back("money " + std::to_string(delta));
        return dynamic_money_viewer_t::preview_change(delta);
    }
    void set_amount(std::int32_t amount) override
    {
        log.push_back("money set " + std::to_string(amount));
        dynamic_money_viewer_t::set_amount(amount);
    }
    log_t& log;
};

} // namespace orvane::camp::test
