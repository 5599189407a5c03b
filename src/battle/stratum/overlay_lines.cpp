#include "battle/stratum/overlay_lines.h"

#include "core/core.h"
#include "core/view_rect.h"
#include "device/d3d/app/screen_projection.h"
#include "device/d3d/draw/graphic_states.h"
#include "platform/d3dx/d3dx_line.h"

namespace orvane::stratum::implement_t {

namespace {

// Ends a begun drawing however the drawer is left, then lets go of its line object reference.
class line_draw_guard {
public:
    explicit line_draw_guard(ID3DXLine* line) : line_(line) { line_->AddRef(); }
    ~line_draw_guard()
    {
        if (begun)
            line_->End();
        line_->Release();
    }
    line_draw_guard(const line_draw_guard&) = delete;
    line_draw_guard& operator=(const line_draw_guard&) = delete;

    bool begun = false;

private:
    ID3DXLine* line_;
};

} // namespace

base_line_t::base_line_t(source_ptr source, std::size_t per_item, D3DCOLOR colour, draw::priority_id base_priority,
                         float width_factor)
    : draw::node_t(base_priority - 0x7FFFFFFD, 1.0f), projection_(std::move(source), per_item), colour_(colour),
      line_(float(core::view_scale()) * width_factor)
{
    visible_.reserve(projection_.source().size());
    drawers_ = {std::make_shared<drawer_t>(base_priority - 0x7FFFFFFD, scale_alpha(colour, 191), true, *this),
                std::make_shared<drawer_t>(base_priority + 6, scale_alpha(colour, 64), false, *this)};
}

base_line_t::~base_line_t() = default;

void base_line_t::attach(core::core_t& core, const std::shared_ptr<base_line_t>& self)
{
    core.draws.add(self);
    for (const auto& drawer : drawers_)
        core.draws.add(drawer);
}

void base_line_t::prepare(graphic::context_t&)
{
    const auto items = projection_.refresh();
    if (!items)
        return;
    const std::size_t n = projection_.per_item();
    visible_.clear();
    for (std::size_t item : *items) {
        const auto first = projection_.source().begin() + std::ptrdiff_t(item * n);
        visible_.insert(visible_.end(), first, first + std::ptrdiff_t(n));
    }
}

void base_line_t::drawer_t::draw(graphic::context_t&)
{
    ID3DXLine* line = owner_.line();
    D3DScreenProjection camera;
    if (!line || owner_.visible().empty() || !D3D_GetScreenProjection(camera))
        return;
    graphic::state_stack_t states;
    states.render_state(D3DRS_ZWRITEENABLE, FALSE);
    states.render_state(D3DRS_ZENABLE, depth_test ? D3DZB_TRUE : D3DZB_FALSE);
    line_draw_guard guard(line);
    guard.begun = SUCCEEDED(line->Begin());
    if (!guard.begun)
        return;
    const vertex_list& vertices = owner_.visible();
    const std::size_t n = owner_.projection_.per_item();
    for (std::size_t first = 0; first + n <= vertices.size(); first += n)
        line->DrawTransform(&vertices[first], DWORD(n), &camera.view_projection, colour);
}

} // namespace orvane::stratum::implement_t
