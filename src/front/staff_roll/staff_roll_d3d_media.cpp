// The staff roll's fonts, pictures and clock on the program's own device and music window.
#include "front/staff_roll/staff_roll_media.h"

#include "adv/text/message_font.h"
#include "adv/scenario/resource_categories.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/font/d3dfont.h"
#include "device/d3d/resources/d3d_texture.h"
#include "device/sound/music.h"
#include "foundation/files/path_table.h"

namespace orvane::front {

namespace {

class d3d_staff_font_t : public staff_font_t {
public:
    explicit d3d_staff_font_t(D3DFont* font) : font_(font) {}
    ~d3d_staff_font_t() override { font_->Release(); }

    double line_height() const override { return font_->shared->line_height; }
    int text_width(std::string_view text) override
    {
        d3d::text_size_t size;
        font_->MeasureText(&size, text.data(), text.data() + text.size(), 0, nullptr);
        return size.cx;
    }
    void draw(float x, float y, std::string_view text, D3DCOLOR colour) override
    {
        font_->Draw(x, y, nullptr, 0, text.data(), text.data() + text.size(), font_->scale_x, font_->scale_y,
                    font_->draw_flags, colour, nullptr, nullptr, nullptr);
    }

private:
    D3DFont* font_;
};

class d3d_staff_picture_t : public staff_picture_t {
public:
    explicit d3d_staff_picture_t(D3DTexture* texture) : texture_(texture) {}
    ~d3d_staff_picture_t() override { texture_->Release(); }

    int width() const override { return int(texture_->image_width); }
    int height() const override { return int(texture_->image_height); }
    const std::string& path() const override { return texture_->path; }
    void draw(const float (&dest)[4], const float (&source)[4], D3DCOLOR colour) override
    {
        D3DTexture::Draw(texture_, dest, source, colour, 0);
    }

private:
    D3DTexture* texture_;
};

class d3d_staff_media_t : public staff_roll_media_t {
public:
    staff_view_t view() override
    {
        const core::view_rect_t& rect = core::view_rect();
        const D3DApp* app = D3D_GetApp();
        return {core::view_scale(), app ? int(app->present_params.BackBufferHeight) : 720, rect.left, rect.top,
                rect.right};
    }
    std::unique_ptr<staff_font_t> make_font(int /*index*/, int height, unsigned glyph_texture) override
    {
        adv::MESSAGE_FONT_DESC desc = adv::message_font_setting();
        desc.logfont.lfHeight = height;
        D3DFont* font = nullptr;
        if (FAILED(D3D_CreateFont(&font, desc, glyph_texture))) {
            if (font)
                font->Release();
            return nullptr;
        }
        return std::make_unique<d3d_staff_font_t>(font);
    }
    std::unique_ptr<staff_picture_t> load_picture(std::string_view name) override
    {
        const std::string path = picture_path(name);
        D3DTexture* texture = nullptr;
        if (path.empty() || FAILED(D3D_LoadTexture(path.c_str(), &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED))) {
            if (texture)
                texture->Release();
            return nullptr;
        }
        return std::make_unique<d3d_staff_picture_t>(texture);
    }
    std::string picture_path(std::string_view name) override
    {
        const char* path = resolve_resource_path(data_path_table, adv::picture_category, std::string(name).c_str());
        return path ? path : "";
    }
    std::uint32_t music_clock() override { return std::uint32_t(send_music_message(music_message_position, 0, 0)); }
};

staff_roll_media_t*& installed_media()
{
    static staff_roll_media_t* media = nullptr;
    return media;
}

} // namespace

staff_roll_media_t& staff_roll_media()
{
    static d3d_staff_media_t own;
    staff_roll_media_t* media = installed_media();
    return media ? *media : own;
}

void install_staff_roll_media(staff_roll_media_t* media) { installed_media() = media; }

} // namespace orvane::front
