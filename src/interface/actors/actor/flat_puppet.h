#pragma once
// A unit's figure drawn flat on a screen outside the field. Its user holds it; the core's
// containers hold it only weakly, so the figure goes when the last holder lets go.
namespace orvane::Interface {

class puppet_t {
public:
    virtual ~puppet_t() = default;
    // 0 transparent to 1 opaque.
    virtual void set_alpha(double alpha) = 0;
    virtual void draw() = 0;
};

} // namespace orvane::Interface
