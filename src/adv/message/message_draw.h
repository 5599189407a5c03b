#pragma once
// The message windows on screen: background, frame, face picture and the text layers.
namespace orvane::adv {

// `_face`: the current window's face picture "face\<name>" (mirrored and on the right while
// system flag 18 is set); null or a name beginning with "*" removes it.
void SetFacePicture(const char* name);

// Both windows, the one that is not current first; the back buffer is the target afterwards.
void DrawMessageWindows();

} // namespace orvane::adv
