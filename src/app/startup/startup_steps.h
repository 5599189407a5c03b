#pragma once
// The steps of start-up and shutdown that belong to the shell; the program's entry runs them
// in order with the steps of the layers above.
#include "platform/win/messages.h"

namespace orvane::app {

// Removes the temporaries that writes cut off in an earlier run left in the write folder and
// beside the settings (the save folder's go with the saves' own check). Only while no other
// copy of the program runs.
void remove_stray_temporaries();

// Mounts every "*.pak" archive of the program folder; indexing runs on from here.
void mount_archives();

// Reads the start-up settings, asks the network question once, loads the cursor table and
// fits `CursorImage` into it.
void read_settings();

// DirectSound and the music window; failures leave the game without sound.
void start_sound();

// Keyboard, mouse and the pad of the settings, the device report, and the feeds from the
// window's events to the input devices, the engine cores and the cursor.
void start_input(HWND window);

// The frame's parts of the shell: the input clock and poll, dialog mode, the overlays, and the
// device's side of the screen-mode switches.
void install_frame_parts();

// Shutdown from the cursor on, in order: cursor, the menus' fonts, fonts and the rasteriser,
// input, the frame's drawing, Direct3D, music and sound.
void release_devices();

} // namespace orvane::app
