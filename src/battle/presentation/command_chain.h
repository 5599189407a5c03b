#pragma once
// The chain of presentation commands: the push interface of nodes and containers, and the nodes.
#include <memory>

namespace orvane::battle {

class presentation_command_t;
using presentation_command_ptr = std::shared_ptr<presentation_command_t>;

// Where commands are appended: after a command node (the command starts when the node has
// finished) or into a command container (it starts at once, beside the container's other
// chains). A push answers the pushed command, the new end of the chain.
class command_chain_t {
public:
    virtual ~command_chain_t() = default;
    virtual presentation_command_ptr push(presentation_command_ptr command) { return command; }
};
using command_chain_ptr = std::shared_ptr<command_chain_t>;

// One command node of the presentation; the world only learns when it has finished. A driver's
// node finishes through its driver, which marks it.
class presentation_command_t : public command_chain_t {
public:
    explicit presentation_command_t(bool finished = false) : finished_(finished) {}

    bool finished() const { return finished_; }
    virtual void finish() { finished_ = true; }

protected:
    void mark_finished() { finished_ = true; }

private:
    bool finished_;
};

// The presentation's two command containers: the main one (busy chains of moves and actions)
// and the second one (everything shown beside them).
enum class command_container_t { main, second };

} // namespace orvane::battle
