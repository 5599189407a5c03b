#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The root of the older engine objects.
class CVirtual {
public:
    virtual ~CVirtual() = default;
};

class CNonCopyable {
protected:
    CNonCopyable() = default;
    ~CNonCopyable() = default;

public:
    CNonCopyable(const CNonCopyable&) = delete;
    CNonCopyable& operator=(const CNonCopyable&) = delete;
};

// A game mode on the process-wide stack. A process enters the stack in its constructor and
// leaves it in its destructor, so the stack holds exactly the living processes; the last entry
// is the top, which is updated, drawn and offered window messages first.
class CProcess : public CVirtual, public CNonCopyable {
public:
    explicit CProcess(std::string name);
    ~CProcess() override;

    virtual int Update(double /*elapsed*/) { return 1; }
    virtual int Draw() { return 1; }
    // 0 means handled.
    virtual int OnMessage(const void* /*window*/, std::uint32_t /*message*/, std::uintptr_t /*wparam*/,
                          std::intptr_t /*lparam*/)
    {
        return 1;
    }

    void AddRef() { ++refcount; }
    // The holder that releases the last reference deletes the process.
    void Release();

    bool is_named(const char* text) const { return name == text; }

    // The position just above the topmost process of that name (exact bytes), or the beginning of
    // the stack when none has it.
    static std::vector<CProcess*>::const_iterator Find(std::string_view name);
    static CProcess* Top();
    // The topmost process of that name, or null.
    static CProcess* Topmost(std::string_view name);
    // Moves the process to the top, the ones above it moving down in their order; none when the
    // process is not on the stack.
    static CProcess* BringToTop(CProcess* process);
    static bool IsTop(const char* name);
    static const std::vector<CProcess*>& process_stack();
    static std::size_t process_stack_size() { return process_stack().size(); }

    const std::string name;
    std::int32_t refcount = 1;
    std::uint8_t update_enabled = 1;
    std::uint8_t draw_enabled = 1;
};
