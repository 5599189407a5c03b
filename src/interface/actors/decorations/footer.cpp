#include "interface/actors/decorations/footer.h"

#include "core/core.h"
#include "core/skip_binding.h"
#include "core/view_rect.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "device/d3d/passes/render_pass_3d.h"
#include "foundation/settings/settings.h"
#include "interface/actors/actor/actor.h"
#include "interface/actors/actor/weak_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvane::Interface {

std::vector<std::weak_ptr<void>> footer_detail_requests;
std::vector<std::weak_ptr<void>> footer_holds;

namespace {

constexpr std::int32_t detect_footer_bit = 0x20;
constexpr int alternate_mode = 1;
// A footer with a gauge stands below the actor's foot, a text alone just above it.
constexpr float gauge_drop = 10.0f;
constexpr float text_lift = -4.0f;
constexpr float ground_height = 0.05f;

bool in(int kind, int first, int last)
{
    return kind >= first && kind <= last;
}

// The decimal text of a whole number, without the C library's formatting.
string_t decimal_text(int number)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return string_t(digits, end - digits);
}

} // namespace

void request_footer_details(const std::weak_ptr<void>& watch)
{
    drop_expired_back(footer_detail_requests);
    if (!watch.expired())
        footer_detail_requests.push_back(watch);
}

footer_t::input_t::input_t(core::core_t& core) : core(core.weak_self()) {}

std::shared_ptr<footer_t::input_t> footer_t::input_t::of(core::core_t& core)
{
    static std::weak_ptr<input_t> last;
    // The core is compared as a weak reference: a new core made where a dead one lay is another.
    if (std::shared_ptr<input_t> node = last.lock(); node && !node->core.owner_before(core.weak_self()) &&
                                                     !core.weak_self().owner_before(node->core))
        return node;
    auto node = std::make_shared<input_t>(core);
    core.inputters.add(node);
    last = node;
    return node;
}

void footer_t::input_t::on_input(const inputter::state_t&)
{
    if (settings.btl_text_visible != 0 || core::is_fast_forward_held()) {
        details = true;
        return;
    }
    drop_expired_back(footer_detail_requests);
    details = !footer_detail_requests.empty();
}

footer_t::footer_t(std::weak_ptr<footer_t> self, core::core_t& core, const std::shared_ptr<actor_t>& actor, int kind)
    : has_children_t(footer_priority, 0.0f),
      enable_pre_shared_from_this(self),
      actor(actor),
      detect_flags(&actor->presentation->marker_book().detection),
      kind(kind),
      hp_always(in(kind, 6, 13)),
      hp_number(in(kind, 6, 11)),
      needs_detect(kind == 2),
      input(input_t::of(core)),
      text_show{hp_always, input.get()},
      hp_show{hp_always, hp_always ? nullptr : input.get()},
      core(&core),
      camera(&core::camera_info())
{
    core.draws.add(std::shared_ptr<footer_t>(self));
}

footer_t::~footer_t() = default;

std::shared_ptr<footer_t> make_footer(core::core_t& core, const std::shared_ptr<actor_t>& actor, const int& kind)
{
    return pre_shared::make_pre_shared<footer_t>(core, actor, kind);
}

void footer_t::set_text(const string_t& value)
{
    hp.reset();
    set_text_part(value, false, white);
}

void footer_t::set_text_part(const string_t& value, bool number, int colour)
{
    if (text) {
        if (text->text == value && text->number == number && text->colour == colour)
            return;
    } else {
        text = std::make_shared<text_t>();
    }
    text->text = value;
    text->number = number;
    text->colour = colour;
    text->dirty = true;
}

void footer_t::set_hp(const actorinf_t* row, int mode, double value, double max_hp)
{
    if (row && (row->flags & actorinf_t::text_marker_flag))
        return;
    const double m = std::max(max_hp, 1.0);
    // NaN compares false everywhere: it shows 0.
    const double v = value >= 1.0 ? std::min(value, m) : 0.0;
    const int percent = int(v * 100.0 / m);
    const bool alternate = mode == alternate_mode;
    if (hp) {
        if (hp->percent.set(percent, false))
            hp->dirty = true;
        if (hp->alternate != alternate) {
            hp->alternate = alternate;
            hp->clear();
            hp->dirty = true;
        }
    } else {
        auto made = std::make_shared<hp_t>();
        made->alternate = alternate;
        made->percent.set(percent, true);
        core->advancers.add(made);
        hp = std::move(made);
    }
    if (hp_number) {
        const int whole_max = std::max(1, int(m));
        const int n = v < 1.0 ? 0 : std::clamp(int(v), 1, whole_max);
        set_text_part(decimal_text(n), true, alternate ? int(number_colour) : white);
    }
}

void footer_t::hold()
{
    if (held)
        return;
    held = true;
    if (hp)
        hp->clear();
}

bool footer_t::detect_bit() const
{
    return (*detect_flags & detect_footer_bit) != 0;
}

bool footer_t::visibility_t::refresh(footer_t& footer, drawer_t* part)
{
    bool changed = false;
    if (input && shown != input->details) {
        shown = input->details;
        changed = true;
    } else if (footer.needs_detect && detect_bit != footer.detect_bit()) {
        changed = true;
    }
    if (changed) {
        detect_bit = footer.detect_bit();
        if (part)
            part->dirty = true;
    }
    if (!part)
        return false;
    if (part->dirty) {
        part->dirty = false;
        const bool showing = shown && (!footer.needs_detect || footer.detect_bit());
        // A new widget's priority among the children puts it in its place at the next draw.
        part->update(footer, showing ? footer.kind : 0);
    }
    return part->has_widget();
}

void footer_t::prepare(graphic::context_t& parent)
{
    if (held) {
        drop_expired_back(footer_holds);
        if (footer_holds.empty()) {
            held = false;
            if (hp)
                hp->dirty = true;
        }
    }
    const bool gauge_shown = hp_show.refresh(*this, held ? nullptr : hp.get());
    const bool text_shown = text_show.refresh(*this, text.get());
    if (gauge_shown || text_shown) {
        if (const std::shared_ptr<actor_t> owner = actor.lock()) {
            place(*owner);
        } else {
            if (text)
                text->clear();
            if (hp)
                hp->clear();
        }
    }
    has_children_t::prepare(parent);
}

void footer_t::place(actor_t& owner)
{
    if (!owner.puppet || !owner.puppet->node_ptr) {
        alpha = 0.0;
        return;
    }
    const puppet::implement_t& node = *owner.puppet->node_ptr;
    const D3DXVECTOR3 ground{node.base_position[0], ground_height, node.base_position[2]};
    D3DXVECTOR3 projected;
    D3DXVec3Project(&projected, &ground, &camera->viewport, nullptr, nullptr, &camera->view_projection);
    if (!(projected.z > 0.0f && projected.z < 1.0f)) {
        alpha = 0.0;
        return;
    }
    set_priority(footer_priority + (owner.is_player_side ? 1 : 0), depth());
    // Ties go to the even pixel, as the default rounding mode has it.
    const int x = int(std::nearbyint(projected.x));
    const int y = int(std::nearbyint(projected.y));
    if (x != screen_x || y != screen_y) {
        screen_x = x;
        screen_y = y;
        const double scale = core::view_scale();
        const core::view_rect_t& origin = core::view_rect();
        const float d = hp_always ? gauge_drop : text_lift;
        transform = graphic::make_translation_matrix(float((x - origin.left) / scale),
                                                     float((y + d - origin.top) / scale));
    }
    alpha = node.opacity;
}

} // namespace orvane::Interface
