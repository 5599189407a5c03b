#include "ui/menu2/advancables.h"

#include "ui/menu2/lock.h"

#include <algorithm>

namespace orvane::menu2 {
namespace {

bool list_destroyed = false;

} // namespace

CAdvancable::CAdvancable() { CAdvancables::GetInstance().Add(*this); }

CAdvancable::~CAdvancable()
{
    if (CAdvancables::IsLive())
        CAdvancables::GetInstance().Remove(*this);
}

CAdvancables& CAdvancables::GetInstance()
{
    static CAdvancables instance;
    return instance;
}

CAdvancables::~CAdvancables() { list_destroyed = true; }

bool CAdvancables::IsLive() { return !list_destroyed; }

void CAdvancables::Add(CAdvancable& item)
{
    lock_guard_t guard;
    items_.push_back(&item);
}

void CAdvancables::Remove(CAdvancable& item)
{
    lock_guard_t guard;
    auto found = std::find(items_.begin(), items_.end(), &item);
    if (found == items_.end())
        return;
    if (walk_depth_ > 0)
        *found = nullptr;
    else
        items_.erase(found);
}

void CAdvancables::Advance(double elapsed)
{
    lock_guard_t guard;
    ++walk_depth_;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (CAdvancable* item = items_[i])
            item->Advance(elapsed);
    }
    if (--walk_depth_ == 0)
        std::erase(items_, nullptr);
}

std::size_t CAdvancables::Count() const
{
    lock_guard_t guard;
    return static_cast<std::size_t>(std::count_if(items_.begin(), items_.end(), [](CAdvancable* a) { return a; }));
}

} // namespace orvane::menu2
