#pragma once
// The mouse cursor belongs to the engine core in front. The keeper remembers the cores in the
// order they came to the front, answers the mouse position, lets game code hold a cursor-mode
// request, and hides the cursor while keys or the pad are in use until the mouse really moves.
#include "core/inputter.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::core {

class core_t;

// The cursor mode a request asks for: 0 hidden, 1-3 the shapes of the cursor image.
enum CSRTYPE : std::int32_t { CSR_HIDDEN = 0, CSR_ARROW = 1 };

// Where the keeper's mode choices go (the mouse cursor); mode 4 asks for a rebuild.
using cursor_request_t = void (*)(std::int32_t mode);
void set_cursor_request_handler(cursor_request_t handler);

class cursor_keeper_t {
public:
    struct position_t {
        float x, y; // client pixels at the pixel centre
        bool inside; // within the view rectangle
    };

    struct record_t {
        // Only one request key is used by the program, so one list stands for the keyed map.
        std::vector<std::weak_ptr<CSRTYPE>> requests;
        // Where the cursor was last hidden; NaN for none.
        D3DXVECTOR2 rest_position;
    };

    // A core made its weak self: appended unless held already; then refresh.
    void register_core(const std::weak_ptr<core_t>& core);
    // Moves the core to the front; false when the keeper does not hold it.
    bool bring_to_top(const core_t& core);
    position_t cursor_position();
    // The request lasts while the caller keeps the pointer.
    std::shared_ptr<CSRTYPE> push_cursor_type(CSRTYPE value);
    void refresh();
    // The mouse is used again: the hide record goes once no request is left in it.
    void take_back();
    // Once per sub-step of the core in front.
    void update(const inputter::state_t& state);

    std::vector<std::weak_ptr<core_t>> cores;
    std::unique_ptr<record_t> record;
    std::int32_t mode = 0;
    bool shown = false;

private:
    void drop_expired_cores();
    void request(std::int32_t new_mode);
    void hide();
    void show(std::int32_t new_mode);
};

// The one keeper of the process.
cursor_keeper_t& cursor_keeper();

} // namespace orvane::core
