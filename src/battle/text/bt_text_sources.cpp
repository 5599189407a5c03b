#include "battle/text/bt_text_sources.h"

#include "battle/text/bt_text.h"
#include "data/display_text.h"
#include "script/game_values_port.h"

#include <string>

namespace orvane::battle {

namespace {

class bt_text_values_port_t : public script::game_values_port {
public:
    std::string name_text(int id) override { return std::string(get_bt_text(bt_text_name_group, id).view()); }
};

} // namespace

void install_bt_text_sources()
{
    static bt_text_values_port_t port;
    script::ports::game_values.install(port);
    data::set_display_text_source([](std::int32_t group, std::int32_t id, std::uint32_t index) {
        return std::string(get_bt_text_at(group, id, index).view());
    });
}

} // namespace orvane::battle
