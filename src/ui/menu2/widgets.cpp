#include "ui/menu2/widgets.h"

#include "ui/menu2/advancables.h"
#include "ui/menu2/lock.h"

#include <algorithm>

namespace orvane::menu2 {

CWidget::CWidget() { CWidgets::GetInstance().Register(*this); }

CWidget::~CWidget() { CWidgets::GetInstance().Unregister(*this); }

CWidgets& CWidgets::GetInstance()
{
    static CWidgets instance;
    return instance;
}

std::uint32_t CWidgets::next_sequence()
{
    if (++last_sequence_ == 0)
        ++last_sequence_;
    return last_sequence_;
}

void CWidgets::Register(CWidget& widget)
{
    lock_guard_t guard;
    widget.sequence_ = next_sequence();
    widgets_.push_back(&widget);
}

bool CWidgets::take_out(CWidget& widget)
{
    auto found = std::find(widgets_.begin(), widgets_.end(), &widget);
    if (found == widgets_.end())
        return false;
    // A running walk keeps its indices; it erases the hole when it ends.
    if (walk_depth_ > 0)
        *found = nullptr;
    else
        widgets_.erase(found);
    return true;
}

void CWidgets::Unregister(CWidget& widget)
{
    lock_guard_t guard;
    take_out(widget);
}

void CWidgets::Resort(CWidget& widget)
{
    lock_guard_t guard;
    if (!take_out(widget))
        return;
    widget.sequence_ = next_sequence();
    widgets_.push_back(&widget);
}

template <class Visit>
void CWidgets::for_each(Visit visit)
{
    lock_guard_t guard;
    ++walk_depth_;
    // By index: widgets registered during the walk are appended and reached by it.
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        if (CWidget* widget = widgets_[i])
            visit(*widget);
    }
    if (--walk_depth_ == 0)
        std::erase(widgets_, nullptr);
}

void CWidgets::Advance(double elapsed)
{
    for_each([elapsed](CWidget& widget) { widget.Advance(elapsed); });
    CAdvancables::GetInstance().Advance(elapsed);
}

void CWidgets::Draw()
{
    for_each([](CWidget& widget) {
        if (!widget.owned)
            widget.Draw();
    });
    previous_draw_serial_ = draw_serial_;
    if (++draw_serial_ == 0)
        ++draw_serial_;
}

CWidget* CWidgets::InputOwner() const
{
    lock_guard_t guard;
    for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it) {
        CWidget* widget = *it;
        if (widget && !IsBehindBarrier(*widget) && widget->IsTakingInput())
            return widget;
    }
    return nullptr;
}

std::size_t CWidgets::Count() const
{
    lock_guard_t guard;
    return static_cast<std::size_t>(std::count_if(widgets_.begin(), widgets_.end(), [](CWidget* w) { return w; }));
}

} // namespace orvane::menu2
