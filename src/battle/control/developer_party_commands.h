#pragma once
// The developers' commands on the party's values: the recovery, the level shift and the full
// levels, and the words that drop one gauge to its bottom or move the SP maximum. Each shows
// its changes on the head-up display.
#include <cstdint>

namespace orvane::battle {

class system_t;
class presentation_t;

class party_commands_t {
public:
    explicit party_commands_t(system_t& system);

    // The floor's difficulty forbids level changes.
    bool levels_fixed() const;
    // HP, SP, satiety and DP of the player and every companion on the floor to their tops, and
    // the party display of the living members.
    void recover();
    // The player's level moved by `shift` (not on a floor that forbids level changes).
    void shift_level(std::int32_t shift);
    // The player at the level cap, every companion at level 99.
    void raise_to_full_levels();
    void make_dying();
    void make_barely_alive();
    void make_flabby();
    void deny_deviltry();
    void make_hungry();
    // The SP maximum (game variable 14) moved by `delta`, never below 2; the SP stays.
    void change_sp_maximum(std::int32_t delta);

private:
    void show_player_hp();
    void show_player_level(std::int32_t level);

    system_t& system_;
    presentation_t& ui_;
};

} // namespace orvane::battle
