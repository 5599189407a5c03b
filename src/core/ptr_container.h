#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

// Containers through which an engine core reaches the nodes of its mode. They observe their
// nodes (weak handles) and never own them; dead entries are dropped lazily, and only where no
// walk is running, so nodes may add and remove nodes from inside a walk.
namespace orvane::ptr_container {

// A node kind that is kept in order provides:
//   static inline std::uint32_t order_counter;   moved whenever the order of that kind may change
//   static constexpr bool sorted;                whether containers of the kind re-sort
//   static bool order_before(const Node&, const Node&)   (only when sorted)
// A kind without them keeps the order of adding.
template <class Node>
constexpr bool is_sorted_kind()
{
    if constexpr (requires { Node::sorted; })
        return Node::sorted;
    else
        return false;
}

template <class Node>
std::uint32_t order_stamp()
{
    if constexpr (requires { Node::order_counter; })
        return Node::order_counter;
    else
        return 0;
}

// The most entries a container holds; one more add raises std::length_error.
inline constexpr std::size_t default_capacity = 268435455;

template <class Node, class Handle = std::weak_ptr<Node>, std::size_t Capacity = default_capacity>
class container_t {
public:
    container_t() : stamp_(order_stamp<Node>()) {}
    virtual ~container_t() = default;
    container_t(const container_t&) = delete;
    container_t& operator=(const container_t&) = delete;

    // Appends a handle to the node; returns the node.
    std::shared_ptr<Node> add(std::shared_ptr<Node> node)
    {
        if (depth_ == 0)
            drop_expired_ends();
        if (node) {
            if (entries_.size() >= Capacity)
                throw std::length_error("list too long");
            entries_.push_back({Handle(node), node.get()});
            if constexpr (is_sorted_kind<Node>())
                ++Node::order_counter;
        }
        return node;
    }

    // Empties every handle to the node; the entries go at the next outer walk or add.
    void remove(const Node* node)
    {
        for (auto& entry : entries_) {
            if (entry.node == node) {
                entry.handle = Handle();
                entry.node = nullptr;
            }
        }
    }

    // Calls visitor(Node&) for every live node. A node added during the walk is reached by it;
    // the outermost walk alone erases dead entries.
    template <class Visitor>
    void for_each(Visitor&& visitor)
    {
        ++depth_;
        if (depth_ == 1)
            walk_outermost(visitor);
        else
            walk_nested(visitor);
        --depth_;
    }

    // Re-sorts (stably) when the kind's order counter moved since the last sort. No walk runs
    // here, so dead entries are dropped first rather than sorted to the end.
    void sort_if_needed()
    {
        if constexpr (is_sorted_kind<Node>()) {
            if (stamp_ == Node::order_counter || depth_ != 0)
                return;
            stamp_ = Node::order_counter;
            ++depth_;
            // One pass closes up the live entries and finds whether they are already in order.
            std::size_t kept = head_;
            bool in_order = true;
            for (std::size_t index = head_; index < entries_.size(); ++index) {
                if (!alive(entries_[index]))
                    continue;
                if (kept != head_ && Node::order_before(*entries_[index].node, *entries_[kept - 1].node))
                    in_order = false;
                if (kept != index)
                    entries_[kept] = std::move(entries_[index]);
                ++kept;
            }
            entries_.erase(entries_.begin() + std::ptrdiff_t(kept), entries_.end());
            auto before = [](const entry_t& a, const entry_t& b) { return Node::order_before(*a.node, *b.node); };
            if (!in_order)
                std::stable_sort(entries_.begin() + std::ptrdiff_t(head_), entries_.end(), before);
            reclaim_head();
            --depth_;
        }
    }

    // Core teardown: drops every entry, or only empties the handles while a walk runs.
    void clear()
    {
        if (depth_ == 0) {
            entries_.clear();
            head_ = 0;
            return;
        }
        for (auto& entry : entries_) {
            entry.handle = Handle();
            entry.node = nullptr;
        }
    }

    // No live entry. Outside a walk the dead entries at the ends go first, so the answer is
    // found at the front.
    bool empty()
    {
        if (depth_ == 0)
            drop_expired_ends();
        for (std::size_t index = head_; index < entries_.size(); ++index)
            if (alive(entries_[index]))
                return false;
        return true;
    }

    std::uint32_t count() const { return std::uint32_t(entries_.size() - head_); }
    std::uint32_t depth() const { return depth_; }
    std::uint32_t stamp() const { return stamp_; }

private:
    struct entry_t {
        Handle handle;
        Node* node = nullptr; // for remove; valid only while the handle is alive
    };

    static std::shared_ptr<Node> lock(const entry_t& entry)
    {
        if constexpr (std::is_same_v<Handle, std::weak_ptr<Node>>)
            return entry.handle.lock();
        else
            return entry.handle;
    }
    static bool alive(const entry_t& entry)
    {
        if constexpr (std::is_same_v<Handle, std::weak_ptr<Node>>)
            return !entry.handle.expired();
        else
            return entry.handle != nullptr;
    }

    // The room before the head is given back once it outgrows the live part, so steady
    // churn at the front costs no move of every entry.
    void reclaim_head()
    {
        if (head_ * 2 > entries_.size()) {
            entries_.erase(entries_.begin(), entries_.begin() + std::ptrdiff_t(head_));
            head_ = 0;
        }
    }

    // The front is dropped by moving the head; sorts and outermost walks reclaim the room.
    void drop_expired_ends()
    {
        while (entries_.size() > head_ && !alive(entries_.back()))
            entries_.pop_back();
        while (head_ < entries_.size() && !alive(entries_[head_]))
            entries_[head_++] = entry_t{};
        if (head_ == entries_.size()) {
            entries_.clear();
            head_ = 0;
        }
    }

    // Compacts live entries down to `kept` while walking. A slot between `kept` and the current
    // position holds only empty handles, which nested walks skip.
    template <class Visitor>
    void walk_outermost(Visitor& visitor)
    {
        std::size_t kept = head_;
        std::size_t index = head_;
        for (; index < entries_.size(); ++index) {
            // Decided before the call: an entry appended while the last one is being called is
            // left for the next walk.
            bool has_next = index + 1 < entries_.size();
            std::shared_ptr<Node> node = lock(entries_[index]);
            if (!node)
                continue;
            if (kept != index)
                entries_[kept] = std::move(entries_[index]);
            ++kept;
            visitor(*node);
            if (!has_next) {
                ++index;
                break;
            }
        }
        entries_.erase(entries_.begin() + std::ptrdiff_t(kept), entries_.begin() + std::ptrdiff_t(index));
        reclaim_head();
    }

    template <class Visitor>
    void walk_nested(Visitor& visitor)
    {
        for (std::size_t index = head_; index < entries_.size(); ++index) {
            if (std::shared_ptr<Node> node = lock(entries_[index]))
                visitor(*node);
        }
    }

    std::vector<entry_t> entries_; // live part from head_
    std::size_t head_ = 0;
    std::uint32_t depth_ = 0;
    std::uint32_t stamp_;
};

} // namespace orvane::ptr_container
