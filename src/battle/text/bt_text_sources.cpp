#include "battle/text/bt_text_sources.h"

#include "battle/text/bt_text.h"
#include "data/items/item_list.h"
#include "data/items/item_names.h"
#include "data/tables/display_text.h"
#include "platform/text/cp932.h"
#include "script/game_values_port.h"

#include <string>

namespace orvane::battle {

namespace {

class bt_text_values_port_t : public script::game_values_port {
public:
    std::string name_text(int id) override { return std::string(get_bt_text(bt_text_name_group, id).view()); }

    // The serial the scripts pass is the wearer's id.
    std::optional<script::equipped_item_t> find_equipped_item(int kind, std::uint32_t serial) override
    {
        const auto wearer = std::int32_t(serial);
        const data::item_t* worn =
            kind >= 7 && kind <= 9
                ? data::item_list_t::unpack(data::item_list_id::inventory).find_equipped(wearer, kind - 7)
                : nullptr;
        if (!worn)
            return std::nullopt;
        return script::equipped_item_t{platform::text::utf16_to_cp932(data::equip_name(kind, wearer, false, false)),
                                       platform::text::utf16_to_cp932(data::equip_name(kind, wearer, true, false)),
                                       worn->level};
    }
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
