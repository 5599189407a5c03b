#include "interface/commands/presentation_port.h"

#include "battle/stratum/grid.h"
#include "battle/system/system.h"
#include "interface/commands/interface.h"
#include "interface/hud/key_texts.h"
#include "interface/hud/stable_log.h"

namespace orvane::Interface {

namespace {

class presentation_port_t : public battle::presentation_port_t {
public:
    std::shared_ptr<battle::presentation_t> make(battle::system_t& system) override
    {
        auto facade = std::make_shared<interface_t>(system, system, &system.world);
        facade->impl->floors = system.stratum_holder.get();
        return facade;
    }
    std::optional<std::string> input_key_text(std::int32_t command, std::int32_t mode, std::int32_t alternates,
                                              bool strip) override
    {
        return std::string(command_key_text(command, mode, alternates, strip).view());
    }
    void pop_exclamation(battle::presentation_t& presentation, std::int32_t cell) override
    {
        if (auto* facade = dynamic_cast<interface_t*>(&presentation))
            facade->impl->cockpit->pop_exclamation(stratum::from_grid_no(cell));
    }
    // The controller watches the list, so it needs no continuation of its own.
    std::shared_ptr<void> open_log_view(battle::presentation_t& presentation, std::int32_t delta) override
    {
        auto* facade = dynamic_cast<interface_t*>(&presentation);
        return facade ? facade->impl->cockpit->open_stable_log(delta, {}) : nullptr;
    }
};

} // namespace

void install_presentation()
{
    static presentation_port_t port;
    battle::install_presentation_port(&port);
}

} // namespace orvane::Interface
