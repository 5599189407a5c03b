#pragma once
// The mode a camp visit opens in. The system asks its facility for the screen's panels and its
// first menu, and the flags tell which process keeps running beneath the camp.
#include "data/party/camp_io.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace orvane::core {
class core_t;
}

namespace orvane::camp {

class system_t;
class money_viewer_t;
class status_viewer_t;
class balloon_viewer_t;

class facilitator_t {
public:
    facilitator_t() = default;
    facilitator_t(const facilitator_t&) = delete;
    facilitator_t& operator=(const facilitator_t&) = delete;
    virtual ~facilitator_t() = default;

    virtual std::shared_ptr<status_viewer_t> make_status_viewer(system_t& /*system*/) { return {}; }
    virtual std::shared_ptr<money_viewer_t> make_money_viewer(system_t& /*system*/) { return {}; }
    // The installed balloon maker's, by default.
    virtual std::shared_ptr<balloon_viewer_t> make_balloon_viewer(system_t& system);
    virtual void open_first_menu(system_t& system) = 0;
    // Whether the command menus show help balloons.
    virtual bool uses_balloon() { return true; }

    // Opened by a scenario script: the dungeon is not kept running beneath.
    bool opened_by_scenario = false;
    // The scenario keeps running beneath, brought to the top for its updates.
    bool over_scenario = false;
};

// The script variable the facilities report a visit's outcome in when they end.
inline constexpr const char* result_variable = "Result";

// Makes the help balloon of every facility; the viewers' library installs it. Without one the
// facilities show no balloon.
using balloon_viewer_maker_t = std::function<std::shared_ptr<balloon_viewer_t>(system_t&)>;
balloon_viewer_maker_t& balloon_viewer_maker();

// The money panels the facilities show beside their menus.
enum class money_panel_t { static_money, static_youkon, dynamic_money, dynamic_youkon };

// Make the facilities' status and money panels; the viewers' library installs them. Without
// them the facilities show no panels.
struct panel_makers_t {
    std::function<std::shared_ptr<status_viewer_t>(system_t&)> status;
    std::function<std::shared_ptr<money_viewer_t>(system_t&, money_panel_t, std::int32_t currency)> money;
};
panel_makers_t& panel_makers();

// Opens the facility of `kind` from the dungeon; the running camp, or empty when none opened.
std::shared_ptr<core::core_t> open_facility_by_kind(std::shared_ptr<io_t> io, std::int32_t kind, std::int32_t number);

} // namespace orvane::camp
