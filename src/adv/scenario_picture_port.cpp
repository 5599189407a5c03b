#include "adv/scenario_picture_port.h"

#include "adv/scenario_layers.h"
#include "adv/waiting_indicator.h"
#include "adv/scenario_state.h"
#include "core/view_rect.h"
#include "script/picture_port.h"
#include "script/system_ports.h"

#include <string>

namespace orvane::adv {

namespace {

std::string text_of(const char* text) { return text ? text : ""; }

class picture_port_t final : public script::picture_port {
public:
    void layer(const char* picture, const char* layer, int alpha, int red, int green, int blue, int priority,
               double width_or_x_scale, double height_or_y_scale) override
    {
        const std::string name = text_of(layer).empty() ? "BG" : text_of(layer);
        if (priority < 0)
            priority = text_of(layer).empty() ? 0 : 1;
        const std::string file = text_of(picture);
        if (file.empty()) {
            const D3DCOLOR colour = D3DCOLOR(alpha) << 24 | D3DCOLOR(red & 0xFF) << 16 | D3DCOLOR(green & 0xFF) << 8 |
                                    D3DCOLOR(blue & 0xFF);
            CreateColorLayer(name.c_str(), colour, priority, width_or_x_scale >= 0 ? float(width_or_x_scale) : 1280.0f,
                             height_or_y_scale >= 0 ? float(height_or_y_scale) : 720.0f);
        } else {
            // A picture shown counts as seen in the title's gallery.
            if (file[0] != '#')
                script::ports::front_end->mark_picture_seen(file.c_str());
            // "#" alone copies the layer "BG".
            const std::string path = file == "#" ? "#BG" : file[0] == '#' ? file : "visual\\" + file;
            LoadImageLayer(layer_plain, name.c_str(), path.c_str(), priority,
                           width_or_x_scale >= 0 ? float(width_or_x_scale) : 1.0f,
                           height_or_y_scale >= 0 ? float(height_or_y_scale) : 1.0f);
        }
        last_layer_name() = name;
    }

    void rename(const char* layer, const char* new_name) override
    {
        if (layer_entry_t* entry = FindLayerEntry(text_of(layer))) {
            entry->name = text_of(new_name);
            if (entry->plane)
                entry->plane->SetName(entry->name.c_str());
        }
        last_layer_name() = text_of(new_name);
    }

    void block_thumbnail(const char* layer, bool block) override
    {
        const std::string name = text_of(layer).empty() ? last_layer_name() : text_of(layer);
        if (layer_entry_t* entry = FindLayerEntry(name))
            entry->inThumbnail = !block;
        last_layer_name() = name;
    }

    void capture(const char* layer, const char* source, int priority, double scale, double seconds) override
    {
        DrawLayers(1.0);
        const std::string name = text_of(layer), from = text_of(source);
        const HRESULT result = CaptureLayer(name.empty() ? nullptr : name.c_str(), from.empty() ? nullptr : from.c_str(),
                                            scale, priority < 0 ? 1 : priority);
        last_layer_name() = name.empty() ? "BG" : name;
        if (result == S_OK && seconds > 0)
            capture_state() = {last_layer_name(), seconds, 0};
    }

    void trans(const char* layer, const char* rule, double seconds) override
    {
        SetLayerTransition(text_of(layer), rule, seconds);
    }
    void clear(const char* layer) override { RemoveLayers(text_of(layer).empty() ? nullptr : layer); }

    void priority(const char* layer, int priority) override
    {
        if (layer_entry_t* entry = FindLayerEntry(text_of(layer)))
            entry->priority = priority;
    }

    void curtain(bool close, double seconds) override
    {
        const core::view_rect_t& screen = core::view_rect();
        if (screen.left > 0 || screen.top > 0) {
            scenario_state().curtainClosing = close;
            scenario_state().curtainSeconds = seconds < 0 ? 0.5 : seconds;
        }
        ShowWaitingSprite(false);
    }
};

} // namespace

void install_picture_port()
{
    static picture_port_t port;
    script::ports::picture.install(port);
}

} // namespace orvane::adv
