#pragma once
// The deferred arrangement of the companion panels: every request of one step lands here, and
// the first advance (or drive) ends it, which arranges the panels once.
#include "core/advancer.h"
#include "core/suicider.h"
#include "interface/driver/node.h"

#include <memory>

namespace orvane::Interface {

class cockpit_t;

class valet_relocater_t : public advancer::node_t,
                          public suicider::node_t,
                          public suicider::has_on_suicide,
                          public driver::has_on_drive_t {
public:
    valet_relocater_t(std::weak_ptr<cockpit_t> cockpit, bool jump) : cockpit(std::move(cockpit)), jump(jump) {}

    void advance(const advancer::state_t&) override { suicide(); }
    bool on_drive() override
    {
        suicide();
        return false;
    }
    // Arranges once, unless the core is tearing its nodes down.
    void on_suicide(bool quiet) override;

    // Weak, since the presentation may drop its cockpit before the core ends this node.
    std::weak_ptr<cockpit_t> cockpit;
    bool pending = true;
    bool jump;
};

} // namespace orvane::Interface
