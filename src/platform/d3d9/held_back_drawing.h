#pragma once

namespace orvane::platform::d3d9 {

// Drawing a caller holds back so that later work of its own can join it in one draw (text
// quads queued line after line). The device has it drawn before any call that could change
// what it would draw or that reads what was drawn; see `IDirect3DDevice9::hold_back`.
class held_back_drawing_t {
public:
    // Makes the held-back draws on the device now, leaving the device as drawing them at
    // once would have.
    virtual void draw_now() = 0;

protected:
    ~held_back_drawing_t() = default;
};

} // namespace orvane::platform::d3d9
