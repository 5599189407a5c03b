#pragma once
// The message window's frame: the layout points of a window slot (from the font size while the
// window has no frame sprite) and the values the choice menu and the button bar read from it.
namespace orvane::adv {

struct frame_globals_t {
    int textTopLine = 0; // main window: one line above the text origin
    int choiceBase = 0;  // main window: where the choice menu stands
};
frame_globals_t& frame_globals();

// Makes the current slot's layout when it has none (the main window's first); true when the
// slot got a frame sprite. Frame sprites come with the sprite layer: until then the default
// layout stands and the answer is false.
bool CreateMessageFrame();

// Lets the message window make its frame through CreateMessageFrame.
void install_message_frame();

} // namespace orvane::adv
