#include "adv/save/save_request.h"

#include "adv/save/game_save.h"
#include "adv/save/scenario_progress.h"
#include "data/record/scenario_globals.h"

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
        const bool titled = saving_enabled && dungeon.exists && with_location;
        save_game({"", "", titled ? data::save_location_text() : std::string(), titled ? "*" : "", 0});
        if (snapshot)
            RequestSaveSnapshot();
    }
    pending = false;
}

bool save_request_pending() { return pending; }

} // namespace orvane::adv
