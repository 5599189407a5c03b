#pragma once
// An antialiased line drawer of the device that follows the device's losses and resets.
#include "platform/d3dx/d3dx_line.h"

namespace orvane::graphic {

class device_line_t {
public:
    // Without a device, or when the device cannot make one, `get` answers null.
    explicit device_line_t(float width);
    ~device_line_t();
    device_line_t(const device_line_t&) = delete;
    device_line_t& operator=(const device_line_t&) = delete;

    ID3DXLine* get() const { return line_; }

private:
    static void on_device_reset(int phase, int, void* user);

    ID3DXLine* line_ = nullptr;
    bool reset_registered_ = false;
};

} // namespace orvane::graphic
