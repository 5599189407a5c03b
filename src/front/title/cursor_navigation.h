#pragma once
// Keys and pads on a screen made for the mouse: the clickable targets' rectangles, and for each
// key the pointer moved onto the nearest target in that direction, or a click or right click
// posted, so that the screen itself only ever handles mouse messages.
#include "platform/sys/win_types.h"

#include <array>
#include <climits>
#include <vector>

namespace orvane::front {

// Directions, in the order of the keys and the neighbours.
enum cursor_direction : int { cursor_left = 0, cursor_up = 1, cursor_right = 2, cursor_down = 3 };

struct cursor_target_t {
    int x = 0, y = 0; // centre
    RECT rect{};
    int key_id = 0;   // a key that moves here and clicks; 0 none
    std::array<int, 4> neighbours{};
};

class CCursor {
public:
    static constexpr int no_neighbour = INT_MAX;

    virtual ~CCursor() = default;

    void add_target(const RECT& rect, int key_id);
    void clear_targets() { targets.clear(); }
    // Each target's neighbour in each direction: the nearest overlapping one, else the nearest
    // in that half plane, else the target itself.
    void link_neighbours();
    // Handles a key with the pointer at `pointer` (client pixels); false when it is not one of
    // the cursor's keys or nothing moved.
    bool on_key(HWND window, POINT pointer, int virtual_key);
    // Puts the pointer on the target's bottom centre and tells the window at once.
    void move_to(HWND window, int target);

    // The nearest target overlapping `from` on the other axis and lying on the direction's side
    // of its centre (across the edge with wrap); -1 for none. `skip` is left out.
    int nearest_in_direction(const RECT& from, POINT centre, int direction, int skip) const;
    // The nearest target on the direction's side, overlapping or not; -1 for none.
    int nearest_in_half_plane(POINT centre, int direction, int skip) const;

    std::vector<cursor_target_t> targets;
    bool wrap = false;
    // Left, up, right, down, decide, cancel.
    std::array<int, 6> keys{0x25, 0x26, 0x27, 0x28, 0x0D, 0x1B};
};

} // namespace orvane::front
