#include "adv/layers/scenario_picture_port.h"

#include "adv/layers/effect_commands.h"
#include "adv/message/message_draw.h"
#include "adv/layers/picture_patch.h"
#include "adv/layers/scenario_layers.h"
#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_state.h"
#include "adv/layers/stand_pictures.h"
#include "adv/message/waiting_indicator.h"
#include "core/view_rect.h"
#include "foundation/log/log.h"
#include "foundation/settings/settings.h"
#include "platform/text/cp932.h"
#include "script/binding_values.h"
#include "script/picture_port.h"
#include "script/system_ports.h"

#include <string>

namespace orvane::adv {

namespace {

std::string text_of(const char* text) { return std::string(script::text_or_empty(text)); }

// What the model commands say: there is no model library behind them.
void log_no_model_library(const char* command)
{
    log_printf("%s", platform::text::utf8_to_cp932(std::string("エラー：Live2がリンクされていないため ") + command +
                                                   " は未実装です。")
                         .c_str());
}

class picture_port_t final : public script::picture_port {
public:
    void effect(int kind, double a, double b, int c, int d1, int d2, int d3, const char* layer, double seconds,
                int e) override
    {
        EffectCommand({kind, a, b, c, d1, d2, d3, text_of(layer), seconds, e});
    }

    void layer(const char* picture, const char* layer, int alpha, int red, int green, int blue, int priority,
               double width_or_x_scale, double height_or_y_scale) override
    {
        const std::string name = LayerNameOrBG(text_of(layer));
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

    void patch(const char* picture, const char* layer, int x, int y) override
    {
        PatchPicture(text_of(picture), text_of(layer), x, y);
    }

    void sprite(const char* sprite_file, const char* layer, double x, double y, const char* animation,
                bool flag) override
    {
        last_layer_name() = SpriteCommand(text_of(sprite_file), text_of(layer), x, y, text_of(animation), flag);
    }

    void rename(const char* layer, const char* new_name) override
    {
        layer_entry_t* entry = FindLayerEntry(text_of(layer));
        if (!entry)
            return;
        entry->name = text_of(new_name);
        if (entry->plane)
            entry->plane->SetName(entry->name.c_str());
        last_layer_name() = entry->name;
    }

    void block_thumbnail(const char* layer, bool block) override
    {
        const std::string name = text_of(layer).empty() ? last_layer_name() : text_of(layer);
        if (layer_entry_t* entry = FindLayerEntry(name)) {
            entry->inThumbnail = !block;
            last_layer_name() = entry->name;
        }
    }

    void trans(const char* layer, const char* rule, double seconds) override
    {
        SetLayerTransition(text_of(layer), rule, seconds);
    }

    void stand(const char* picture, int mode, double a, int b) override { Stand(picture, mode, a, b); }

    void capture(const char* layer, const char* source, int priority, float scale, double seconds) override
    {
        DrawLayers(1.0);
        const std::string name = text_of(layer), from = text_of(source);
        const HRESULT result = CaptureLayer(name.empty() ? nullptr : name.c_str(), from.empty() ? nullptr : from.c_str(),
                                            scale, priority < 0 ? 1 : priority);
        last_layer_name() = LayerNameOrBG(name);
        if (result == S_OK && seconds > 0)
            capture_state() = {last_layer_name(), seconds, 0};
    }

    void clear(const char* layer) override
    {
        RequestSaveSnapshot();
        if (text_of(layer).empty()) {
            scenario_state().backgroundColor = 0xFF000000;
            RemoveLayers(nullptr);
            return;
        }
        RemoveLayers(layer);
    }

    void priority(const char* layer, int priority) override
    {
        layer_entry_t* entry = FindLayerEntry(text_of(layer));
        if (!entry)
            return;
        if (priority >= 0)
            entry->priority = priority;
        last_layer_name() = text_of(layer);
    }

    void curtain(bool close, double seconds) override
    {
        const core::view_rect_t& screen = core::view_rect();
        scenario_state_t& state = scenario_state();
        if (screen.left > 0 || screen.top > 0) {
            state.curtainClosing = close;
            state.curtainSeconds = seconds < 0 ? 0.5 : seconds;
        }
        ShowWaitingSprite(false);
        if (!settings.msg_skip_low_cancel)
            state.skipActive = state.skipToggle = 0;
    }

    bool playmovie(const char* movie) override
    {
        SetFacePicture(nullptr);
        RemoveLayers(nullptr);
        // No movie is played here: the scene is cleared as after one.
        (void)movie;
        return false;
    }

    void l2d_layer(const char* model, const char* layer, int) override
    {
        log_no_model_library("_l2d_layer");
        const std::string file = text_of(model);
        if (!file.empty() && file[0] != '#')
            script::ports::front_end->mark_picture_seen(file.c_str());
        last_layer_name() = LayerNameOrBG(text_of(layer));
    }

    void l2d_stand(const char* model, int mode, int, double seconds) override
    {
        const std::string name = text_of(model);
        if (name.empty() && mode == 1) {
            CrossFade(StandFadeSeconds(seconds));
            RemoveLayersOfKind(layer_model_stand);
        } else {
            log_no_model_library("_l2d_stand");
        }
        last_layer_name() = name;
    }
};

} // namespace

void install_picture_port()
{
    static picture_port_t port;
    script::ports::picture.install(port);
}

} // namespace orvane::adv
