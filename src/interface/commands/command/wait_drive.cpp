// wait_drive: a function called once the main driver has nothing left to play.
#include "interface/commands/presentation/interface.h"

#include "core/core.h"

namespace orvane::Interface {

namespace {

// Keeps itself in the core's suicider list until it has fired.
class wait_drive_t : public suicider::node_t,
                     public advancer::node_t,
                     public pre_shared::enable_pre_shared_from_this<wait_drive_t> {
public:
    static constexpr std::int32_t order_key = -2147483644; // after the two drivers

    wait_drive_t(std::weak_ptr<wait_drive_t> self, interface_t* owner, std::function<void()> callback)
        : enable_pre_shared_from_this(self), owner_(owner), callback_(std::move(callback))
    {
        priority = order_key;
        const std::shared_ptr<wait_drive_t> shared(self);
        owner->core.advancers.add(shared);
        suicider::own(owner->core.owned_nodes, static_cast<suicider::node_t*>(this), shared);
    }

    void advance(const advancer::state_t& /*state*/) override
    {
        if (!owner_->playback_idle())
            return;
        // Moved out first: a callback that advances the core again cannot run it twice.
        if (std::function<void()> callback = std::move(callback_)) {
            callback_ = nullptr;
            callback();
        }
        suicide();
    }

private:
    interface_t* owner_;
    std::function<void()> callback_;
};

} // namespace

std::shared_ptr<void> interface_t::wait_drive(const std::function<void()>& callback)
{
    return pre_shared::make_pre_shared<wait_drive_t>(this, callback);
}

} // namespace orvane::Interface
