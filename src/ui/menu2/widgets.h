#pragma once
// The widget registry: every menu widget in sequence order. A newly registered or resorted
// widget takes the next sequence number and so stands in front of all others: it is advanced
// and drawn last and is the first asked for input.
#include <cstdint>
#include <vector>

namespace orvane::menu2 {

class CWidget {
public:
    // Registers the widget in front of all others.
    CWidget();
    virtual ~CWidget();
    CWidget(const CWidget&) = delete;
    CWidget& operator=(const CWidget&) = delete;

    virtual void Advance(double /*elapsed*/) {}
    virtual void Draw() {}
    // True while the widget takes input.
    virtual bool IsTakingInput() const { return false; }
    // One command from the keyboard, pad or wheel; true when it was used.
    virtual bool OnInput(int /*id*/, bool /*repeat*/) { return false; }

    std::uint32_t GetSequence() const { return sequence_; }

    // Drawn and fed input by the object that holds it (a list widget in a draw pass), not by the
    // registry; it still advances with the others and keeps its place in the order.
    bool owned = false;

private:
    friend class CWidgets;
    std::uint32_t sequence_ = 0;
};

class CWidgets {
public:
    static CWidgets& GetInstance();

    void Register(CWidget& widget);
    void Unregister(CWidget& widget);
    // Brings the widget to the front, which gives it the input.
    void Resort(CWidget& widget);

    // Advances every widget in sequence order. Widgets made or removed meanwhile are safe.
    void Advance(double elapsed);
    // Draws every widget in sequence order, then moves the draw serial on.
    void Draw();

    // The front-most widget that takes input and is not behind the barrier; null for none.
    CWidget* InputOwner() const;
    bool IsBehindBarrier(const CWidget& widget) const { return barrier != 0 && widget.sequence_ < barrier; }

    std::uint32_t DrawSerial() const { return draw_serial_; }
    std::uint32_t PreviousDrawSerial() const { return previous_draw_serial_; }
    std::size_t Count() const;

    // A sequence value set by a top-level host: widgets behind it take no input; 0 for none.
    std::uint32_t barrier = 0;

private:
    template <class Visit>
    void for_each(Visit visit);
    std::uint32_t next_sequence();
    bool take_out(CWidget& widget);

    std::vector<CWidget*> widgets_; // ascending sequence; null where removed during a walk
    int walk_depth_ = 0;
    std::uint32_t last_sequence_ = 0;
    std::uint32_t draw_serial_ = 1;
    std::uint32_t previous_draw_serial_ = 0;
};

} // namespace orvane::menu2
