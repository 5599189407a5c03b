#include "interface/commands/presentation/presentation_port.h"

#include "battle/stratum/grid.h"
#include "battle/system/world/system.h"
#include "interface/commands/presentation/interface.h"
#include "interface/hud/boxes/key_texts.h"
#include "interface/hud/boxes/manual.h"
#include "interface/hud/boxes/operation_guides.h"
#include "interface/hud/log/stable_log.h"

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
    void reset_operation_guide() override { Interface::reset_operation_guide(); }
    bool operation_guide_shown() override { return Interface::operation_guide_shown(); }
    // The script's numbers: where the guide's top sits in the free height, and the fade's seconds.
    void set_operation_guide(bool on, float vertical, float fade_seconds) override
    {
        Interface::set_operation_guide(on, vertical, fade_seconds);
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
    std::shared_ptr<void> open_manual(battle::presentation_t& presentation) override
    {
        auto* facade = dynamic_cast<interface_t*>(&presentation);
        return facade ? facade->impl->cockpit->open_manual({}) : nullptr;
    }
};

} // namespace

void install_presentation()
{
    static presentation_port_t port;
    battle::install_presentation_port(&port);
}

} // namespace orvane::Interface
