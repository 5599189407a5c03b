#pragma once
// The camp mode: the "Camp" process over the scenario or the dungeon and the core every camp
// menu reaches through its node. The camp ends by itself when its last attached node is gone.
#include "app/process/process_body.h"
#include "battle/system/party/active_player.h"
#include "camp/system/facilitator.h"
#include "camp/system/viewers.h"
#include "core/core.h"
#include "data/party/camp_io.h"

#include <memory>
#include <vector>

namespace orvane::camp {

class system_t : public core::core_t {
public:
    // Made by make_pre_shared only: the facility makes its panels and opens its first menu here.
    system_t(const std::shared_ptr<system_t>& self, std::shared_ptr<facilitator_t> facility, std::shared_ptr<io_t> io);
    ~system_t() override;

    // Holding the fast-forward key never speeds up the camp.
    double fast_forward_factor() const override { return 1.0; }

    std::shared_ptr<io_t> io;
    io_t* io_ptr;
    std::shared_ptr<facilitator_t> facility;
    facilitator_t* facility_ptr;
    // Set by menus that start visual effects; the effects then end with the camp.
    bool effects_used = false;
    std::shared_ptr<status_viewer_t> status_viewer;
    std::shared_ptr<money_viewer_t> money_viewer;
    std::shared_ptr<balloon_viewer_t> balloon_viewer;
    // Told when the shown party member changes; dead entries go at the next change.
    std::vector<std::weak_ptr<battle::player_observer_t>> switch_listeners;

private:
    void keep_process_beneath_running();
};

using camp_holder_t = process::immediate::process_t<system_t>;

// The single holder of the camp process, named "Camp".
camp_holder_t& camp_holder();
// The open camp, or empty.
std::shared_ptr<system_t> running_camp();

// Opens the camp over whatever runs: 1 when it opened, -1 (and nothing changes) while a camp is
// open.
int open_camp_process(std::shared_ptr<io_t> io, std::shared_ptr<facilitator_t> facility);
// Opens the camp from the scenario over the live floor's party, or the game record's; true only
// when a new camp opened.
bool open_camp(std::shared_ptr<facilitator_t> facility);

struct menu_holder_request_t {
    std::shared_ptr<void> handle;
    bool with_backdrop = false;
};
// Moves the request's handle (when there is one) to the back of `out`, so that a menu keeps it
// alive exactly as long as itself.
void collect_menu_holders(system_t& system, std::vector<std::shared_ptr<void>>& out, menu_holder_request_t request);

} // namespace orvane::camp
