#pragma once
// The label on the ground under an actor: an HP gauge in its frame, the HP number or a short
// text such as a name. Each frame it follows the actor's ground point on the screen; whether its
// parts show depends on its kind and on the details state (the option to always show HP, the
// fast-forward key, live detail requests).
#include "core/advancer.h"
#include "core/inputter.h"
#include "core/render_node.h"
#include "device/d3d/draw/draw_bone.h"
#include "foundation/text/rc_string.h"
#include "foundation/types/pre_shared.h"
#include "interface/actors/decorations/rolling_value.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::core {
class core_t;
}

namespace orvane::info {
struct actorinf_t;
}

namespace orvane::widget {
class font_text_t;
class image_box_t;
class image_gauge_t;
} // namespace orvane::widget

namespace orvane::Interface {

class actor_t;
using actorinf_t = info::actorinf_t;

// While one of these lives, footers show their details.
extern std::vector<std::weak_ptr<void>> footer_detail_requests;
// While one of these lives, held footers keep their HP part hidden.
extern std::vector<std::weak_ptr<void>> footer_holds;

// Footers show their details while `watch` lives (nothing for an expired one).
void request_footer_details(const std::weak_ptr<void>& watch);

class footer_t : public draw::has_children_t, public pre_shared::enable_pre_shared_from_this<footer_t> {
public:
    static constexpr draw::priority_id footer_priority = 0x7FFF8001;
    static constexpr std::uint32_t number_colour = 0xFFFF952B;
    static constexpr int white = -1;

    // One part of a footer: its widgets, made when it is shown and released when it is not.
    class drawer_t {
    public:
        virtual ~drawer_t() = default;
        virtual bool has_widget() const = 0;
        virtual void clear() = 0;
        // With kind 0 releases the widgets; otherwise makes the missing ones as children of the
        // footer and refreshes them. True when it made a widget.
        virtual bool update(footer_t& footer, int kind) = 0;

        bool dirty = true;
    };

    class text_t : public drawer_t {
    public:
        bool has_widget() const override { return widget != nullptr; }
        void clear() override { widget.reset(); }
        bool update(footer_t& footer, int kind) override;

        std::shared_ptr<widget::font_text_t> widget;
        string_t text;
        int colour = white;
        bool number = false; // the text is an HP number
    };

    class hp_t : public drawer_t, public advancer::node_t {
    public:
        bool has_widget() const override { return gauge != nullptr; }
        void clear() override;
        bool update(footer_t& footer, int kind) override;
        void advance(const advancer::state_t& state) override;

        rolling_value_t percent;
        bool alternate = false; // the alternate look: other images, a coloured number
        std::shared_ptr<widget::image_box_t> frame;
        std::shared_ptr<widget::image_gauge_t> gauge;
    };

    // The details state of one core, shared by its footers.
    class input_t : public inputter::node_t {
    public:
        explicit input_t(core::core_t& core);
        // The core's node: the last one made while it lives and serves this core, else a new one.
        static std::shared_ptr<input_t> of(core::core_t& core);
        void on_input(const inputter::state_t& state) override;

        bool details = false;
        std::weak_ptr<core::core_t> core;
    };

    struct visibility_t {
        // Follows the details state and, for a footer that needs it, the detect bit; then brings
        // a dirty part up to date. True while the part shows a widget.
        bool refresh(footer_t& footer, drawer_t* part);

        bool shown;
        input_t* input; // null: the part does not follow the details state
        bool detect_bit = false;
    };

    footer_t(std::weak_ptr<footer_t> self, core::core_t& core, const std::shared_ptr<actor_t>& actor, int kind);
    footer_t(const footer_t&) = delete;
    footer_t& operator=(const footer_t&) = delete;
    ~footer_t() override;

    // The text alone, in white.
    void set_text(const string_t& text);
    // The HP part at the truncated percent; kinds 6 to 11 also show the number. Nothing for a
    // row that shows text.
    void set_hp(const actorinf_t* row, int mode, double hp, double max_hp);
    void set_text_part(const string_t& text, bool number, int colour);
    // Keeps the HP part hidden while `footer_holds` has a live entry.
    void hold();
    void prepare(graphic::context_t& parent) override;

    std::weak_ptr<actor_t> actor;
    const std::int32_t* detect_flags;
    const int kind;
    const bool hp_always;
    const bool hp_number;
    const bool needs_detect;
    int screen_x = 0;
    int screen_y = 0;
    std::shared_ptr<input_t> input;
    visibility_t text_show;
    std::shared_ptr<text_t> text;
    visibility_t hp_show;
    std::shared_ptr<hp_t> hp;
    bool held = false;
    core::core_t* core;
    // The camera the ground point is projected with: the frame in progress's.
    const render::camera_info_t* camera;

private:
    bool detect_bit() const;
    void place(actor_t& actor);
};

std::shared_ptr<footer_t> make_footer(core::core_t& core, const std::shared_ptr<actor_t>& actor, const int& kind);

} // namespace orvane::Interface
