#pragma once
// What the game-data value bindings need of the game record and the battle text table. The game
// data installs its implementation at start-up; until then the members answer "not available".
#include "script/binding_port.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // Integer game variable; 0 beyond the end.
    virtual std::int32_t variable(std::uint32_t /*index*/) { return not_available<std::int32_t>("DAT_GetSigned"); }
    virtual void set_variable(std::uint32_t /*index*/, std::int32_t /*value*/) { not_available<void>("DAT_SetSigned"); }
    // The real and string variables, decoded; null without a game record. The binding that
    // changes one marks its saved copy stale.
    virtual std::vector<double> *real_variables() { return not_available<std::vector<double> *>("DAT_GetReal"); }
    virtual void mark_real_variables_stale() {}
    virtual std::vector<std::shared_ptr<const std::string>> *string_variables() {
        return not_available<std::vector<std::shared_ptr<const std::string>> *>("DAT_GetString");
    }
    virtual void mark_string_variables_stale() {}
    // The special dungeon's rank: 0 for an ordinary dungeon.
    virtual int maze_rank() { return not_available<int>("DAT_GetMazeRank"); }
    // The equipped item of that kind and serial among the records in use.
    virtual std::optional<equipped_item_t> find_equipped_item(int /*kind*/, std::uint32_t /*serial*/) {
        return not_available<std::optional<equipped_item_t>>("_DAT_GetEquipName");
    }
    // Entry `id` of group 1 of the battle text table; empty when there is none.
    virtual std::string name_text(int /*id*/) { return not_available<std::string>("DAT_ToName"); }
};

namespace ports {
extern port_slot<game_values_port> game_values;
} // namespace ports

} // namespace orvane::script
