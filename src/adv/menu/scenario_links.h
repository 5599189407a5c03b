#pragma once
// Clickable links: sprites and layers of the scene that act as the options of a choice. The
// player hovers them with the mouse or the arrow keys and clicks one (or cancels); its group
// goes to the script variable "Code" and into the choice history.
#include "platform/win/messages.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orvane::adv {

enum link_label_t : int { link_normal = 0, link_hovered = 1, link_selected = 2, link_enter = 3, link_leave = 4 };

struct link_entry_t {
    std::string name; // a sprite layer or a plane layer
    int group = 0;    // highlighted together; the choice's result
    std::map<int, std::string> labels; // sprite motion by link_label_t
};

struct link_state_t {
    std::vector<link_entry_t> links; // in registration order
    int linksActive = 0;
    bool linkCancelable = false;
    int hoveredLink = -1;
    std::string cancelDefault; // the link a cancel chooses; empty none
    int wheelAccumulator = 0;
    int ignoreNextMouseMove = 0;
    bool pointerGlide = false; // the arrow keys glide the pointer while a link choice runs
};

link_state_t& link_state();

// `_setlink`: registers the sprite layer of that name (none without one) and starts its
// normal motion; the labels count up to the first empty one.
void SetLink(const std::string& name, int group, const std::vector<std::string>& labels);
// `_startlink`: a replay answers from the choice history, else the choice opens.
void StartLink(bool cancelable, const std::string& pointTo, const std::string& defaultName);
// Takes the link callbacks off the link sprites and forgets the links.
void ClearLinks();
// Empty name: whether any link is registered.
bool HasLink(const std::string& name);
// A click on the link (a negative index cancels).
void ChooseLink(int index);

// The link under a point of the client area, -1 none.
int HitTestLinks(POINT point);
// The pointer moved onto that link (-1 none): groups leave and enter, "_" layers follow.
void HoverLink(int index);
// The position of a link's sprite or layer; false when it has neither.
bool LinkPoint(const link_entry_t& link, float& x, float& y);
// The link an arrow key (VK_LEFT ... VK_DOWN) leads to from the hovered link or the pointer;
// -1 when there are no links.
int NavigateLinks(WPARAM key);

// The scenario process's window messages while links may run: 0 handled, 1 not.
int LinkWindowMessage(UINT message, WPARAM wparam, LPARAM lparam);
// While links show, the pad's buttons and stick send the keys of a link choice to the main
// window, repeating while held.
void SendPadKeysToLinks(double seconds);
// A link's sprite moved under a still pointer: the hover is tested again.
void RefreshLinkHover(const std::string& name);

} // namespace orvane::adv
