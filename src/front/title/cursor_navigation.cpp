#include "front/title/cursor_navigation.h"

#include "platform/dinput/input_devices.h"
#include "platform/win/window.h"

#include <algorithm>

namespace orvane::front {
namespace {

constexpr int layout_width = 1280;
constexpr int layout_height = 720;
constexpr int decide_key = 4;
constexpr int cancel_key = 5;

// Whether `p` lies on the direction's side of `from`.
bool on_side(POINT from, POINT p, int direction)
{
    switch (direction) {
    case cursor_left: return p.x < from.x;
    case cursor_up: return p.y < from.y;
    case cursor_right: return p.x > from.x;
    default: return p.y > from.y;
    }
}

// `from` moved one layout size across the edge the direction leaves by (`sign` 1), or the
// opposite edge (`sign` −1).
POINT across_edge(POINT from, int direction, int sign)
{
    switch (direction) {
    case cursor_left: return {from.x + sign * layout_width, from.y};
    case cursor_up: return {from.x, from.y + sign * layout_height};
    case cursor_right: return {from.x - sign * layout_width, from.y};
    default: return {from.x, from.y - sign * layout_height};
    }
}

// Up and down ask for overlapping horizontal extents, left and right for vertical ones; edges
// count.
bool overlaps(const RECT& a, const RECT& b, int direction)
{
    if (direction == cursor_up || direction == cursor_down)
        return a.left <= b.right && b.left <= a.right;
    return a.top <= b.bottom && b.top <= a.bottom;
}

bool contains(const RECT& rect, POINT p) { return rect.left <= p.x && p.x < rect.right && rect.top <= p.y && p.y < rect.bottom; }

// The first found of the targets nearest to the point; -1 with none.
int nearest_target(const std::vector<cursor_target_t>& targets, POINT p)
{
    int best = -1;
    double best_distance = 0;
    for (int i = 0; i < int(targets.size()); ++i) {
        const double dx = double(targets[std::size_t(i)].x - p.x), dy = double(targets[std::size_t(i)].y - p.y);
        if (best < 0 || dx * dx + dy * dy < best_distance) {
            best = i;
            best_distance = dx * dx + dy * dy;
        }
    }
    return best;
}

void post(HWND window, UINT message, POINT at) { PostMessage(window, message, 0, MAKELPARAM(at.x, at.y)); }

} // namespace

void CCursor::add_target(const RECT& rect, int key_id)
{
    cursor_target_t target;
    target.x = (rect.left + rect.right) / 2;
    target.y = (rect.top + rect.bottom) / 2;
    target.rect = rect;
    target.key_id = key_id;
    target.neighbours.fill(no_neighbour);
    targets.push_back(target);
}

int CCursor::nearest_in_direction(const RECT& from, POINT centre, int direction, int skip) const
{
    int best = -1;
    long long best_distance = 0;
    for (int i = 0; i < int(targets.size()); ++i) {
        const cursor_target_t& t = targets[std::size_t(i)];
        if (i == skip || !overlaps(from, t.rect, direction))
            continue;
        POINT origin = centre;
        if (!on_side(centre, {t.x, t.y}, direction)) {
            if (!wrap)
                continue;
            origin = across_edge(centre, direction, 1);
        }
        const long long dx = t.x - origin.x, dy = t.y - origin.y;
        const long long distance = dx * dx + dy * dy;
        if (best < 0 || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

int CCursor::nearest_in_half_plane(POINT centre, int direction, int skip) const
{
    const auto nearest = [&](POINT origin, bool wanted_side) {
        int best = -1;
        double best_distance = 0;
        for (int i = 0; i < int(targets.size()); ++i) {
            const cursor_target_t& t = targets[std::size_t(i)];
            if (i == skip || on_side(centre, {t.x, t.y}, direction) != wanted_side)
                continue;
            const double dx = double(t.x - origin.x), dy = double(t.y - origin.y);
            const double distance = dx * dx + dy * dy;
            if (best < 0 || distance < best_distance) {
                best = i;
                best_distance = distance;
            }
        }
        return best;
    };
    const int found = nearest(centre, true);
    if (found >= 0 || !wrap)
        return found;
    // Round the edge: the targets behind, measured from one layout size against the direction.
    return nearest(across_edge(centre, direction, -1), false);
}

void CCursor::link_neighbours()
{
    for (int i = 0; i < int(targets.size()); ++i) {
        cursor_target_t& t = targets[std::size_t(i)];
        for (int direction = 0; direction < 4; ++direction) {
            int found = nearest_in_direction(t.rect, {t.x, t.y}, direction, i);
            if (found < 0)
                found = nearest_in_half_plane({t.x, t.y}, direction, i);
            t.neighbours[std::size_t(direction)] = found < 0 ? i : found;
        }
    }
}

void CCursor::move_to(HWND window, int target)
{
    const RECT& rect = targets[std::size_t(target)].rect;
    const POINT at{(rect.left + rect.right) / 2, rect.bottom - 1};
    platform::dinput::move_pointer(at.x, at.y);
    post(window, WM_MOUSEMOVE, at);
}

bool CCursor::on_key(HWND window, POINT pointer, int virtual_key)
{
    if (targets.empty())
        return false;
    const auto keyed = std::find_if(targets.begin(), targets.end(), [&](const cursor_target_t& t) { return t.key_id != 0 && t.key_id == virtual_key; });
    if (keyed != targets.end()) {
        move_to(window, int(keyed - targets.begin()));
        const POINT at{(keyed->rect.left + keyed->rect.right) / 2, keyed->rect.bottom - 1};
        post(window, WM_LBUTTONDOWN, at);
        post(window, WM_LBUTTONUP, at);
        return true;
    }
    const auto key = std::find(keys.begin(), keys.end(), virtual_key);
    if (key == keys.end())
        return false;
    const int index = int(key - keys.begin());
    if (index == cancel_key) {
        post(window, WM_RBUTTONDOWN, pointer);
        post(window, WM_RBUTTONUP, pointer);
        return true;
    }
    if (index == decide_key) {
        post(window, WM_LBUTTONDOWN, pointer);
        post(window, WM_LBUTTONUP, pointer);
        return true;
    }
    const auto under = std::find_if(targets.begin(), targets.end(), [&](const cursor_target_t& t) { return contains(t.rect, pointer); });
    int next = -1;
    if (under != targets.end()) {
        next = under->neighbours[std::size_t(index)];
        if (next == no_neighbour)
            next = -1;
    } else {
        const RECT at{pointer.x, pointer.y, pointer.x, pointer.y};
        next = nearest_in_direction(at, pointer, index, -1);
        if (next < 0)
            next = nearest_target(targets, pointer);
    }
    if (next < 0)
        return false;
    move_to(window, next);
    return true;
}

} // namespace orvane::front
