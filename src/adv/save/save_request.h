#pragma once
// The automatic saves that the dungeon, its input and the camp menus ask for.
namespace orvane::adv {

// What the dungeon tells a save request about itself.
struct dungeon_save_state_t {
    bool exists = false;
    bool save_disabled = false; // a script blocked saving on this floor
};

// With `now` false only marks a save as pending. Otherwise saves at once when the dungeon allows
// it (or, without a dungeon, the scenario does), written as the automatic save, titled with the
// location text when asked and the scenario allows saving; `snapshot` asks for a new thumbnail.
// Every immediate request clears the pending mark.
void request_save(bool now, bool snapshot, bool with_location, const dungeon_save_state_t& dungeon);
bool save_request_pending();

} // namespace orvane::adv
