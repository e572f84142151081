// Every test program runs in a home of its own. Before main, HOME, the XDG
// base folders and the runtime folder point into a new temporary folder,
// which is removed when the program ends; what the tests, the libraries
// (libpulse's cookie, Qt's runtime folder) and the child processes write
// never reaches the home of the user running the tests. tests/CMakeLists.txt
// links this into every test program.
#include "tests/support/ChildProcess.h"

#include <cstdlib>
#include <filesystem>

namespace {

class TestHome {
public:
    TestHome() {
        std::error_code error;
        std::string pattern =
            (std::filesystem::temp_directory_path(error) / "fretly-test-home-XXXXXX").string();
        if (error || !mkdtemp(pattern.data()))
            return;
        root_ = pattern;
        for (const std::string& entry : privateHomeEnvironment(root_)) {
            const size_t equals = entry.find('=');
            setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
        }
    }
    ~TestHome() {
        std::error_code ignored;
        if (!root_.empty())
            std::filesystem::remove_all(root_, ignored);
    }
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

private:
    std::string root_;
};

const TestHome home;

} // namespace
