// A staff roll of 2,000 lines drawn for its whole duration (240 frames, each a step of the roll's
// clock), against the same visible lines drawn straight with the same font at the same places:
// what the roll's lists and timing cost over the plainest way to show its lines. One iteration
// is one whole pass.
#include "common/font_gl_device.h"
#include "front/staff_roll/staff_roll.h"
#include "platform/text/cp932.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace orvane;

constexpr int line_count = 2000;
constexpr int pass_frames = 240;
constexpr int roll_font = 3;
constexpr double roll_ms = 60000;

std::vector<std::uint8_t> roll_of_lines()
{
    std::vector<front::staff_record_t> records;
    auto add = [&](std::int32_t type, std::int32_t value, const std::string& text) {
        front::staff_record_t r{};
        r.type = type;
        r.value = value;
        r.alignment = 'C';
        std::strncpy(r.text, text.c_str(), sizeof r.text - 1);
        records.push_back(r);
    };
    add(front::staff_section_start, 0, "");
    add(front::staff_section_duration, std::int32_t(roll_ms), "");
    for (int i = 0; i < line_count; ++i)
        add(front::staff_text_first + roll_font, 0, platform::text::utf8_to_cp932("スタッフ ") + std::to_string(i));
    add(front::staff_final_gap, 720, "");
    std::vector<std::uint8_t> bytes(records.size() * sizeof(front::staff_record_t));
    std::memcpy(bytes.data(), records.data(), bytes.size());
    return bytes;
}

void frame(const auto& draw)
{
    D3D_GetDevice()->BeginScene();
    draw();
    D3D_GetDevice()->EndScene();
    glFinish();
}

void staff_roll_of_2000_lines(benchmark::State& state)
{
    bench::font_gl_device_t device;
    if (!device.ready()) {
        state.SkipWithError("no GL device");
        return;
    }
    const auto bytes = roll_of_lines();
    double end = 0;
    for (auto _ : state) {
        state.PauseTiming();
        front::CStaffRoll roll(front::staff_roll_media());
        roll.LayOut(bytes);
        end = roll.end_time();
        state.ResumeTiming();
        for (int i = 0; i < pass_frames; ++i)
            frame([&] {
                roll.add_frame_time(end / pass_frames);
                roll.Draw(true);
            });
    }
    state.SetItemsProcessed(state.iterations() * pass_frames);
}

// The lines of the same sheet on the screen at each frame, found by their place on the sheet.
void visible_lines_drawn_directly(benchmark::State& state)
{
    bench::font_gl_device_t device;
    if (!device.ready()) {
        state.SkipWithError("no GL device");
        return;
    }
    const front::staff_view_t view = front::staff_roll_media().view();
    const int height = int(float(view.scale) * 20.0f);
    auto font = front::staff_roll_media().make_font(roll_font, height, 128);
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    const double line_height = font->line_height();
    const double sheet = line_count * line_height + double(float(720) * float(view.scale));
    std::vector<std::string> texts;
    std::vector<int> xs;
    for (int i = 0; i < line_count; ++i) {
        texts.push_back(platform::text::utf8_to_cp932("スタッフ ") + std::to_string(i));
        xs.push_back(((view.right - view.left) - font->text_width(texts.back())) / 2 + view.left);
    }
    const double rh = view.render_height, highest = -100 * view.scale;
    for (auto _ : state) {
        for (int f = 1; f <= pass_frames; ++f)
            frame([&] {
                const double scrolled = roll_ms * f / pass_frames * sheet / roll_ms;
                const int first = std::max(0, int((scrolled - rh + highest) / line_height) - 1);
                for (int i = first; i < line_count; ++i) {
                    const double y = rh - scrolled + i * line_height;
                    if (y > rh)
                        break;
                    if (y < highest)
                        continue;
                    const float top = float(int(y));
                    font->draw(float(xs[std::size_t(i)] + 1), top + 1, texts[std::size_t(i)], 0xFF808080);
                    font->draw(float(xs[std::size_t(i)]), top, texts[std::size_t(i)], 0xFFFFFFFF);
                }
            });
    }
    state.SetItemsProcessed(state.iterations() * pass_frames);
}

} // namespace

BENCHMARK(staff_roll_of_2000_lines)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(visible_lines_drawn_directly)->Iterations(20)->Unit(benchmark::kMillisecond);
