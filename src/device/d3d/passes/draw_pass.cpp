#include "device/d3d/passes/draw_pass.h"

#include "core/ports.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/graphic_context.h"
#include "device/d3d/draw/graphic_states.h"
#include "device/d3d/passes/debug_panel.h"
#include "device/d3d/passes/render_pass_3d.h"

#include <climits>

namespace orvane::core {

namespace {

// Draws the nodes whose priority lies in [low, high] with one context, in order, inside the
// 2D states the caller opened.
void draw_nodes(core_t& core, std::int32_t low, std::int32_t high)
{
    graphic::context_t context = graphic::make_root_context();
    const graphic::context_states_t states(context);
    core.draws.sort_if_needed();
    core.draws.for_each([&](draw::node_t& node) {
        if (node.priority() >= low && node.priority() <= high)
            node.draw(context);
    });
}

class d3d_draw_port_t final : public draw_port_t {
public:
    void draw_pass(core_t& core, CProcess* body) override
    {
        IDirect3DDevice9* device = D3D_GetDevice();
        if (!device)
            return;
        if (!core.draw_below) {
            device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF000000, 1.0f, 0);
        } else {
            if (shell_port().is_top(body))
                shell_port().draw_process_below(body);
            device->Clear(0, nullptr, D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0, 1.0f, 0);
        }
        graphic::canvas_transform();
        if (core.layer3d) {
            render_3d_pass(
                *core.layer3d->implement, [&core] { prepare_2d_nodes(core); },
                [&core](has_3d_t::LAYER layer) { draw_2d_layer(core, layer); });
            return;
        }
        graphic::states_2d_t states;
        graphic::context_t context = graphic::make_root_context();
        core.draws.for_each([&](draw::node_t& node) { node.prepare(context); });
        draw_nodes(core, INT32_MIN, INT32_MAX);
    }

    void add_core_nodes(core_t& core) override
    {
        const D3DApp* app = D3D_GetApp();
        if (!app)
            return;
        const int width = int(app->present_params.BackBufferWidth), height = int(app->present_params.BackBufferHeight);
        if (auto letterbox = letterbox_t::make(view_rect(), width, height)) {
            core.draws.add(letterbox);
            suicider::own(core.owned_nodes, letterbox);
        }
        auto restore = std::make_shared<restore_t>();
        core.draws.add(restore);
        suicider::own(core.owned_nodes, restore);
    }

    std::shared_ptr<tracemode::font_t> make_debug_font() override { return d3d::make_debug_font(); }
    void draw_debug_band(const tracemode::band_vertex_t (&band)[4]) override { d3d::draw_debug_band(band); }
};

} // namespace

std::shared_ptr<letterbox_t> letterbox_t::make(const view_rect_t& view, int screen_width, int screen_height)
{
    if (view.left < 1 && screen_width < view.right && view.top < 1 && screen_height < view.bottom)
        return nullptr;
    if (view.left >= 1)
        return std::make_shared<letterbox_t>(RECT{0, 0, view.left, screen_height},
                                             RECT{view.right, 0, screen_width, screen_height});
    if (view.top >= 1)
        return std::make_shared<letterbox_t>(RECT{0, 0, screen_width, view.top},
                                             RECT{0, view.bottom, screen_width, screen_height});
    return std::make_shared<letterbox_t>(RECT{0, 0, 0, 0}, RECT{0, 0, 0, 0});
}

letterbox_t::letterbox_t(const RECT& first, const RECT& second)
    : draw::node_t(0x7FFFFFFE, 1.0f), bars{first, second}
{
}

void letterbox_t::draw(graphic::context_t&)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    const D3DRECT rects[2] = {{bars[0].left, bars[0].top, bars[0].right, bars[0].bottom},
                              {bars[1].left, bars[1].top, bars[1].right, bars[1].bottom}};
    device->Clear(2, rects, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 0.0f, 0);
}

void restore_t::draw(graphic::context_t&)
{
    graphic::set_world_transform(*graphic::identity_matrix());
}

void prepare_2d_nodes(core_t& core)
{
    graphic::filter_guard_t filters(graphic::point_or_linear_filter());
    graphic::context_t context = graphic::make_root_context();
    core.draws.for_each([&](draw::node_t& node) { node.prepare(context); });
}

void draw_2d_layer(core_t& core, has_3d_t::LAYER layer)
{
    graphic::states_2d_t states;
    if (layer == has_3d_t::back)
        draw_nodes(core, INT32_MIN, -1);
    else
        draw_nodes(core, 0, INT32_MAX);
}

void install_d3d_draw_port()
{
    static d3d_draw_port_t port;
    install_draw_port(&port);
}

} // namespace orvane::core
