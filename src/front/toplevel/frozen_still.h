#pragma once
// The picture of the game behind the top-level menus: the back buffer copied at half the layout
// size when the host is made, and drawn every frame as a darkened, blurred still.
class D3DPlane;

namespace orvane::front {

class frozen_still_t {
public:
    // Copies the back buffer; without a device, or when the copy fails, there is no still.
    frozen_still_t();
    ~frozen_still_t();
    frozen_still_t(const frozen_still_t&) = delete;
    frozen_still_t& operator=(const frozen_still_t&) = delete;

    bool captured() const { return plane_ != nullptr; }
    // Clears the back buffer to black and draws the still over it in five faint taps.
    void draw() const;

private:
    D3DPlane* plane_ = nullptr;
};

} // namespace orvane::front
