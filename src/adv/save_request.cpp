#include "adv/save_request.h"

#include "adv/game_save.h"
#include "adv/scenario_progress.h"

namespace orvane::adv {
namespace {

bool pending = false;

} // namespace

void request_save(bool now, bool snapshot, bool with_location, const dungeon_save_state_t& dungeon)
{
    if (!now) {
        pending = true;
        return;
    }
    const bool saving_enabled = scenario_progress().saveEnabled;
    const bool allowed = dungeon.exists ? !dungeon.save_disabled : saving_enabled;
    if (allowed) {
        save_request_t request;
        request.kind = 0;
        if (saving_enabled && dungeon.exists && with_location) {
            request.location = save_location_text();
            request.marker = "*";
        }
        save_game(request);
        if (snapshot)
            RequestSaveSnapshot();
    }
    pending = false;
}

bool save_request_pending() { return pending; }

} // namespace orvane::adv
