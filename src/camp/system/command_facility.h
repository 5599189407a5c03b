#pragma once
// The facilities that open the command menu: each names the commands it offers. The command
// menu lives above this library and installs its maker at start-up.
#include "camp/system/facilitator.h"
#include "data/party/camp_io.h"
#include "platform/d3d9/d3d9_types.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace orvane::camp {

class menu_node_t;

inline constexpr D3DCOLOR command_yellow = 0xFFFFFF00;
inline constexpr D3DCOLOR command_white = 0xFFFFFFFF;
inline constexpr D3DCOLOR command_grey = 0xFF808080;

// The command menu as the facilities fill it.
class command_rows_t {
public:
    virtual void add_command(std::int32_t id, bool enabled, D3DCOLOR colour) = 0;

protected:
    ~command_rows_t() = default;
};

class command_facilitator_t : public facilitator_t {
public:
    // Opens the command menu; "se003" when none opened.
    void open_first_menu(system_t& system) override;
    std::shared_ptr<status_viewer_t> make_status_viewer(system_t& system) override;
    // Adds the facility's commands in order; `flag` is the command menu's.
    virtual void fill_commands(io_t& io, bool flag, command_rows_t& menu) = 0;
    // The lists a dungeon camp offers to take; null when there are none.
    virtual underfoot_t* pending_lists() { return nullptr; }
    virtual void clear_pending_lists() {}
};

// Makes the command menu (system, empty path); empty until the command menu installs it.
using command_menu_maker_t = std::function<std::shared_ptr<menu_node_t>(system_t&)>;
command_menu_maker_t& command_menu_maker();

// Plays "se003" unless the camp adopted the first menu; the camp then ends with the frame.
void refuse_unless_adopted(const std::shared_ptr<menu_node_t>& menu);

// The facilities by the money panel they show.
class static_money_facilitator_t : public command_facilitator_t {
public:
    std::shared_ptr<money_viewer_t> make_money_viewer(system_t& system) override;
};
class dynamic_money_facilitator_t : public command_facilitator_t {
public:
    std::shared_ptr<money_viewer_t> make_money_viewer(system_t& system) override;
    // What the panel counts and the facility's menus pay with: 0 money, 1 the ticket items,
    // 2 the kotodama variable.
    virtual std::int32_t currency() const { return 0; }
};
class static_youkon_facilitator_t : public command_facilitator_t {
public:
    std::shared_ptr<money_viewer_t> make_money_viewer(system_t& system) override;
};
class dynamic_youkon_facilitator_t : public command_facilitator_t {
public:
    std::shared_ptr<money_viewer_t> make_money_viewer(system_t& system) override;
};

} // namespace orvane::camp
