#pragma once
#include "core/advancer.h"
#include "core/suicider.h"
#include "foundation/pre_shared.h"

#include <memory>

namespace orvane::core {

class core_t;

// Keeps passengers alive while the objects they are tied to live; the node ends itself once the
// last passenger has gone.
namespace TAKE_ALONG_HOLDER {

class holder_i {
public:
    virtual ~holder_i() = default;
    virtual bool empty() const = 0;
    // Drops passengers from the back while their watched object has expired.
    virtual void prune() = 0;
};

class implement_i {
public:
    virtual ~implement_i() = default;
};

class implement_t : public implement_i,
                    public advancer::node_t,
                    public suicider::node_t,
                    public pre_shared::enable_pre_shared_from_this<implement_t> {
public:
    implement_t(std::weak_ptr<implement_t> self, std::shared_ptr<holder_i> holder);
    void advance(const advancer::state_t& state) override;

    std::shared_ptr<holder_i> holder;
};

// Adds the node to the core's advance container; the core owns it until it ends itself.
std::shared_ptr<implement_t> make(core_t& core, std::shared_ptr<holder_i> holder);

} // namespace TAKE_ALONG_HOLDER

} // namespace orvane::core
