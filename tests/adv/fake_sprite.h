#pragma once
// Sprites of the tests behind the sprite port: the files the sprite folder holds, and sprites
// that know a set of labels, carry the test's anchor points and draw the test's bounds (by the
// word before "_" of the label played last, placed at the sprite's position). Every play and
// draw is recorded.
#include "core/ports.h"
#include "core/sprite_port.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orvane::test {

struct fake_sprite_data_t {
    std::set<std::string> labels;
    std::vector<std::uint32_t> anchors;
    std::map<std::string, RECT> bounds; // by the label's first word, relative to the position
    std::vector<std::string> plays;     // "label/flags" of every sprite of this data
    int draws = 0;
    std::vector<std::uint32_t> drawnColors;
};

class fake_sprite_t : public core::sprite_t {
public:
    explicit fake_sprite_t(std::shared_ptr<fake_sprite_data_t> data) : data_(std::move(data)) {}

    void play(std::string_view label, std::uint32_t flags) override
    {
        if (!has_label(label))
            return;
        motion_ = std::string(label);
        this->flags = flags;
        data_->plays.push_back(motion_ + "/" + std::to_string(flags));
    }
    // The first label of the file's set stands for its first animation.
    void play_first(std::uint32_t flags) override
    {
        if (!data_->labels.empty())
            play(*data_->labels.begin(), flags);
    }
    bool has_label(std::string_view label) const override { return data_->labels.count(std::string(label)) != 0; }
    std::string motion() const override { return motion_; }
    core::sprite_ptr copy() const override { return std::make_unique<fake_sprite_t>(*this); }
    void draw() override
    {
        ++data_->draws;
        data_->drawnColors.push_back(color);
        const auto found = data_->bounds.find(motion_.substr(0, motion_.find('_')));
        drawn_ = RECT{0, 0, -1, -1};
        if (found != data_->bounds.end()) {
            const RECT& r = found->second;
            drawn_ = RECT{r.left + LONG(x), r.top + LONG(y), r.right + LONG(x), r.bottom + LONG(y)};
        }
    }
    RECT drawn_rect() const override { return drawn_; }
    std::vector<std::uint32_t> anchor_points() const override { return data_->anchors; }

    // The sprite layer's end of the motion playing.
    void end_motion()
    {
        if (auto callback = on_motion_end)
            callback(*this, 0.0);
    }
    bool run_frame() { return on_frame ? on_frame(*this, 1.0 / 60) : true; }

private:
    std::shared_ptr<fake_sprite_data_t> data_;
    std::string motion_;
    RECT drawn_{0, 0, -1, -1};
};

class fake_sprite_port_t : public core::sprite_port_t {
public:
    fake_sprite_port_t() { core::install_sprite_port(this); }
    ~fake_sprite_port_t() override { core::install_sprite_port(nullptr); }

    // A sprite file of the folder; its sprites share the data answered.
    std::shared_ptr<fake_sprite_data_t> add(const std::string& name)
    {
        auto data = std::make_shared<fake_sprite_data_t>();
        files[name] = data;
        return data;
    }

    core::sprite_ptr create(const std::string& name) override
    {
        created.push_back(name);
        const auto found = files.find(name);
        if (found == files.end())
            return nullptr;
        auto sprite = std::make_unique<fake_sprite_t>(found->second);
        last = sprite.get();
        return sprite;
    }
    bool file_exists(const std::string& name) const override
    {
        ++lookups;
        return files.count(name) != 0;
    }

    std::map<std::string, std::shared_ptr<fake_sprite_data_t>> files;
    std::vector<std::string> created;
    fake_sprite_t* last = nullptr;
    mutable int lookups = 0;
};

// Sounds the scenario plays through the shell.
class sound_recorder_t : public core::shell_port_t {
public:
    sound_recorder_t() { core::install_shell_port(this); }
    ~sound_recorder_t() override { core::install_shell_port(nullptr); }
    void play_sound(const char* name) override { sounds.emplace_back(name); }
    std::vector<std::string> sounds;
};

} // namespace orvane::test
