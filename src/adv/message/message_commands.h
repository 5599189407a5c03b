#pragma once
// The message window's script commands.
#include <string_view>

namespace orvane::adv {

// `_text`: the text waits in the current window until the page ends.
bool QueueText(const char* text);
// `_page`: lays the page out, sets the click wait (or the timed or auto-mode wait) and shows the
// current window at once.
void EndPage(int id, double wait_seconds, bool mark_read);
// `_name`: "#n" the global word n, "*..." no name, else the name; the page starts again
// without a face.
void SetSpeakerName(const char* name);
// `_frame`: new frame and background pictures for the current window (unless both are the
// same and not forced); both windows' frames are made again.
void SetWindowFrame(const char* frame_name, const char* back_name, bool force);

} // namespace orvane::adv
