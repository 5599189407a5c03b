#pragma once
// The display modes the launcher's settings page offers: what the Direct3D object reports of
// each adapter, the lists made from it and their order.
#include "platform/d3d9/d3d9_types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvane::front {

struct display_mode_t {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t refresh_rate = 0;
    D3DFORMAT format = D3DFMT_X8R8G8B8;
    std::uint32_t adapter = 0;
    bool operator==(const display_mode_t&) const = default;
};

struct adapter_facts_t {
    D3DDISPLAYMODE desktop{}; // its monitor is this size
    std::vector<D3DDISPLAYMODE> modes; // both formats
};

// What the capability query finds.
struct display_facts_t {
    std::vector<adapter_facts_t> adapters;
    D3DCAPS9 caps{}; // adapter 0's
    bool full_screen_32bit = false; // X8R8G8B8 full screen possible
    bool windowed = false;          // a window in the desktop's format possible
};

// The facts of a Direct3D object made for the query, with that device type. Tests replace the
// reader.
display_facts_t read_display_facts(D3DDEVTYPE type);
std::function<display_facts_t(D3DDEVTYPE)>& display_facts_reader();

// The back-buffer format: the desktop's in a window, else 32 bits when possible.
D3DFORMAT back_buffer_format(const display_facts_t& facts, bool windowed);

// Fewer bits per pixel first, then the smaller view scale; modes of one scale by size (the
// smaller first), then refresh rate, then adapter.
bool display_mode_less(const display_mode_t& a, const display_mode_t& b);

// The modes of at least 800×600 in the back-buffer format. In a window, adapter 0's sizes below
// the window size (w, h), each size once; in full screen, every adapter's modes that fit its
// monitor.
std::vector<display_mode_t> enumerate_display_modes(const display_facts_t& facts, std::uint32_t w, std::uint32_t h,
                                                    bool windowed);

// The best full-screen mode: highest view scale, then height, width, lower adapter, higher
// refresh rate. The list must not be empty.
const display_mode_t& best_display_mode(const std::vector<display_mode_t>& modes);

// The view scale of a size, in ten-thousandths.
int view_scale(std::uint32_t width, std::uint32_t height);

} // namespace orvane::front
