#pragma once
#include "support/temp_folder.h"

#include <string>

namespace orvane::test {

// Puts a stand-in "xdg-open" first on PATH while it lives; it writes the arguments it got, one
// per line, where opened() finds them.
class fake_desktop {
public:
    fake_desktop();
    ~fake_desktop();
    fake_desktop(const fake_desktop&) = delete;
    fake_desktop& operator=(const fake_desktop&) = delete;

    // The arguments of the last start, waiting up to five seconds for it (or not at all when
    // the test knows nothing was started); empty when none came.
    std::string opened(bool wait = true) const;
    // Forgets the last start.
    void clear() const;
    // Takes the stand-in away, so no handler is found.
    void remove_handler() const;
    const temp_folder& folder() const { return folder_; }

private:
    temp_folder folder_;
    std::string old_path_;
};

} // namespace orvane::test
