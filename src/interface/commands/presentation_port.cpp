#include "interface/commands/presentation_port.h"

#include "battle/system/system.h"
#include "interface/commands/interface.h"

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
};

} // namespace

void install_presentation()
{
    static presentation_port_t port;
    battle::install_presentation_port(&port);
}

} // namespace orvane::Interface
