#pragma once
// Message boxes that open when `opens` is set, keeping their texts and callbacks for the test
// to answer.
#include "camp/system/message_boxes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane::camp::test {

class recorded_boxes_t : public message_box_port_t {
public:
    recorded_boxes_t() { install_message_box_port(this); }
    ~recorded_boxes_t() override { install_message_box_port(nullptr); }

    std::shared_ptr<void> notice(core::core_t&, const string_t& text, const std::function<void()>& on_close,
                                 float offset) override
    {
        notices.push_back(std::string(text.view()));
        offsets.push_back(offset);
        notice_closes.push_back(on_close);
        return opens ? std::make_shared<int>(0) : nullptr;
    }
    std::shared_ptr<void> query(core::core_t&, const string_t& question, const string_t& yes_text,
                                const std::function<void(bool)>& on_close, bool default_yes) override
    {
        queries.push_back(std::string(question.view()) + "/" + std::string(yes_text.view()));
        defaults_yes.push_back(default_yes);
        answer = on_close;
        return opens ? std::make_shared<int>(0) : nullptr;
    }

    bool opens = true;
    std::vector<std::string> notices;
    std::vector<float> offsets;
    std::vector<std::function<void()>> notice_closes;
    std::vector<std::string> queries;
    std::vector<bool> defaults_yes;
    std::function<void(bool)> answer;
};

} // namespace orvane::camp::test
