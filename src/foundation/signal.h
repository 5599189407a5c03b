#pragma once
#include <cstdint>
#include <list>
#include <memory>

namespace orvane {

// Listeners held weakly. A visitor may add listeners or let them die during an emission; only
// the outermost emission removes dead entries, so nested emissions never lose their place.
template <class Listener>
class signal_t {
public:
    void connect(std::weak_ptr<Listener> listener) { listeners_.push_back(std::move(listener)); }

    template <class Visitor>
    void emit(Visitor&& visitor)
    {
        struct depth_scope {
            std::int32_t& depth;
            ~depth_scope() { --depth; }
        } scope{++depth_};
        bool outermost = depth_ == 1;
        for (auto entry = listeners_.begin(); entry != listeners_.end();) {
            if (std::shared_ptr<Listener> listener = entry->lock()) {
                visitor(*listener);
                ++entry;
            } else if (outermost) {
                entry = listeners_.erase(entry);
            } else {
                ++entry;
            }
        }
    }

    std::size_t size() const { return listeners_.size(); }

private:
    std::list<std::weak_ptr<Listener>> listeners_;
    std::int32_t depth_ = 0;
};

} // namespace orvane
