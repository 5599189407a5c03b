#pragma once
// An animation node as the holders' draws see it: an inverted-colour answer and a published
// placement, both set by the test.
#include "scene/puppet/holder.h"

namespace orvane::test {

class puppet_node_t final : public puppet::render_param_t {
public:
    bool is_inverted() const override { return inverted; }
    bool has_render_param() const override { return published; }
    void get_render_param(puppet::placement_t& out) const override { out = placement; }

    bool inverted = false;
    bool published = false;
    puppet::placement_t placement;
};

} // namespace orvane::test
