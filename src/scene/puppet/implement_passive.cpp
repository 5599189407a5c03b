// The resting animations: requests by priority, the choice among them, and the idle state.
#include "scene/puppet/implement.h"

#include <algorithm>

namespace orvane::puppet {

namespace {

// An equal request shows the same: a new choice leaves it alone.
bool same_passive(const implement_t::passive_t& a, const implement_t::passive_t& b)
{
    return a.restart == b.restart && a.priority == b.priority && a.random_phase == b.random_phase &&
           a.name == b.name && !a.callback && !b.callback;
}

} // namespace

std::shared_ptr<implement_t::passive_t> implement_t::add_passive(const string_t& name,
                                                                 const passive_object_t* callback,
                                                                 std::int32_t priority, bool flag)
{
    if (name.view().empty())
        return std::make_shared<passive_t>();
    for (const std::weak_ptr<passive_t>& entry : passives_) {
        std::shared_ptr<passive_t> live = entry.lock();
        if (live && live->random_phase == flag && live->priority == priority && live->name == name)
            return live;
    }
    auto made = std::make_shared<passive_t>();
    made->name = name;
    made->callback = callback ? callback->clone() : nullptr;
    made->priority = priority;
    made->random_phase = flag;
    made->restart = flag;
    passives_.push_front(made);
    passives_dirty_ = true;
    if (!plays_returning())
        restore_passive(false);
    return made;
}

void implement_t::restore_passive(bool force)
{
    if (playing_)
        playing_->returns_to_passive = false;
    if (passives_dirty_) {
        passives_dirty_ = false;
        std::erase_if(passives_, [](const std::weak_ptr<passive_t>& entry) { return entry.expired(); });
        std::stable_sort(passives_.begin(), passives_.end(),
                         [](const std::weak_ptr<passive_t>& a, const std::weak_ptr<passive_t>& b) {
                             return a.lock()->priority > b.lock()->priority;
                         });
    }
    const std::shared_ptr<passive_t> current = current_passive_.lock();
    // Once a failed passive has replaced the motion state, the current one must begin again.
    bool replaced = false;
    std::size_t index = 0;
    while (index < passives_.size()) {
        const std::shared_ptr<passive_t> passive = passives_[index].lock();
        if (!passive) {
            passives_.erase(passives_.begin() + std::ptrdiff_t(index));
            continue;
        }
        if (current && !force && !replaced && (passive == current || same_passive(*passive, *current)))
            return;
        const anime_inf_t& motion = find_anime(passive->name, anime_kind_t::passive);
        install_motion(motion, 0);
        replaced = true;
        playing_->random_phase = passive->random_phase;
        playing_->restart = passive->restart;
        playing_->passive = passive;
        if (begin_motion(motion)) {
            current_passive_ = passive;
            return;
        }
        // It cannot show: its request goes for good. Events may have moved the entries.
        const auto failed = std::find_if(passives_.begin(), passives_.end(),
                                         [&](const std::weak_ptr<passive_t>& entry) { return entry.lock() == passive; });
        if (failed != passives_.end()) {
            index = std::size_t(failed - passives_.begin());
            passives_.erase(failed);
        }
    }
    playing_.reset();
    holder_->stop();
    current_passive_.reset();
}

std::shared_ptr<implement_t::passive_t> implement_t::current_passive() const
{
    if (playing_)
        return playing_->passive.lock();
    return current_passive_.lock();
}

} // namespace orvane::puppet
