#pragma once
// The title screen's state: its items, which one the pointer hovers, presses and chose, the
// keyboard cursor between them and the balloon texts. The scripts make it (`InitTitle`), fill it
// and start the title process over it.
#include "front/title/cursor_navigation.h"
#include "front/title/title_items.h"

#include <string>
#include <vector>

namespace orvane::front {

struct title_state_t {
    title_items_t items;       // drawn in index order within a layer; hit tests from the last
    double hover_time = 0;     // seconds since the hovered item last changed
    int hovered = -1;
    int pressed = -1;          // the left button went down on it
    int clicked = -1;          // last chosen with the left button
    int chosen = -1;           // its script is to run
    int last_chosen = -1;
    bool left_down = false;    // a held button's first press counts once
    bool right_down = false;
    bool end_requested = false;
    std::size_t batch_start = 0; // the items before it go when the batch ends
    CCursor cursor;
};

// The state, or null before the first `InitTitleData`.
title_state_t* title_state();
// Releases the title process and starts an empty state.
void InitTitleData();
// Frees the state with its items (the title process does as it ends).
void release_title_state();
// The keyboard targets: every item with a result id, PageUp and PageDown keyed to the page
// buttons (1001, 1002). False when no item has a result id.
bool build_title_cursor_targets();
// Forgets the hovered, pressed, clicked, chosen and last chosen items.
void reset_title_hits(title_state_t& state);
// Ends a batch of added items: a batch that began after older items replaces them; then the
// keyboard targets are made again.
void end_title_item_batch();

// The topmost item under the point (client pixels); with `clickable` only items with a result
// id (or a right result id, `right`) count. -1 for none.
int title_item_at(const title_state_t& state, POINT at, bool clickable, bool right = false);

// The balloon text of each title entry; "*" first: no balloon.
std::vector<std::string>& title_balloon_texts();
// A missing file is no error; a file shorter than one record logs "Title: LoadBalloon error.".
bool load_title_balloons(const char* file);

} // namespace orvane::front
