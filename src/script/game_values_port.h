#pragma once
// What the game-data value bindings need beyond the game record's variables: the equipment
// look-up and the battle text table. Their owners install the implementation at start-up; until
// then the members answer "not available".
#include "script/binding_port.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvane::script {

// An equipped item as `_DAT_GetEquipName` names it.
struct equipped_item_t {
    std::string long_name;
    std::string short_name;
    int plus = 0;
};

class game_values_port {
public:
    virtual ~game_values_port() = default;
    // The equipped item of that kind and serial among the equipment records in use.
    virtual std::optional<equipped_item_t> find_equipped_item(int /*kind*/, std::uint32_t /*serial*/)
    {
        return not_available<std::optional<equipped_item_t>>("_DAT_GetEquipName");
    }
    // Entry `id` of group 1 of the battle text table; empty when there is none.
    virtual std::string name_text(int /*id*/) { return not_available<std::string>("DAT_ToName"); }
};

namespace ports {
extern port_slot<game_values_port> game_values;
} // namespace ports

} // namespace orvane::script
