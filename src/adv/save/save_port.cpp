#include "adv/save/save_port.h"

#include "adv/save/game_save.h"
#include "adv/save/memory_save.h"
#include "data/saves/save_header.h"
#include "script/script_system.h"
#include "script/system_ports.h"

namespace orvane::adv {
namespace {

class game_save_port final : public script::save_port {
public:
    int most_recent_save_slot() override { return adv::most_recent_save_slot(); }
    // The load closes the Lua state of the script that asks for it, so it waits for that
    // script's step to end.
    void load_game_data(int slot, bool flag) override
    {
        script::run_outside_scripts([slot, flag] { Script::SetData(0, data::first_load_command + slot, flag); });
    }
    void update_memory_variables(const std::function<bool(std::vector<std::uint8_t>& block)>& update) override
    {
        adv::update_memory_variables(update);
    }
};

} // namespace

void install_save_port()
{
    static game_save_port port;
    script::ports::saves.install(port);
}

} // namespace orvane::adv
