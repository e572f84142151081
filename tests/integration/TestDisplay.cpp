/*
 * Gets an X server, either the one named in the environment or an Xvfb it spawns, and talks to it
 * as a plain xcb client. open() has to succeed before any window method is called, since these use
 * connection_ unchecked. Connection looks up the root window and the atoms once; the window
 * queries then make blocking round trips with them. The ids that windowsOfProcess() returns are
 * what windowIcon() and close() work on.
 */
#include "TestDisplay.h"

#include "tests/support/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

using namespace std::chrono_literals;

// xcb hands out replies allocated with malloc that the caller must free, so they are held with
// std::free as the deleter. A failed request gives a null Reply.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> reply(T* r) {
    return Reply<T>(r, &std::free);
}

// Xvfb writes its display number, newline-terminated, once it accepts
// clients.
std::string readDisplayNumber(int fd, std::chrono::milliseconds timeout) {
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        // Waits in slices of 100 ms, so the deadline is looked at even when nothing arrives.
        if (poll(&p, 1, 100) <= 0)
            continue;
        char c = 0;
        // End of file means that Xvfb exited without reporting a number, so this gives up at once
        // instead of using the whole time-out.
        if (read(fd, &c, 1) != 1)
            return {};
        if (c == '\n')
            return number;
        number += c;
    }
    return {};
}

} // namespace

// One client connection with the atoms the queries need. It owns `xcb` and disconnects it also
// after a failed connect(), because xcb_connect returns an object even then.
struct TestDisplay::Connection {
    xcb_connection_t* xcb = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t pid = 0, type = 0, dialog = 0, name = 0, utf8 = 0, protocols = 0, deleteWindow = 0;

    ~Connection() {
        if (xcb)
            xcb_disconnect(xcb);
    }
    // The 0 asks the server to create the atom if it does not exist yet. The result is 0, which is
    // no valid atom, when the request fails.
    xcb_atom_t atom(const char* atomName) const {
        auto r = reply(xcb_intern_atom_reply(
            xcb, xcb_intern_atom(xcb, 0, uint16_t(std::strlen(atomName)), atomName), nullptr));
        return r ? r->atom : 0;
    }
    bool connect(const std::string& display) {
        xcb = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(xcb))
            return false;
        root = xcb_setup_roots_iterator(xcb_get_setup(xcb)).data->root;
        pid = atom("_NET_WM_PID");
        type = atom("_NET_WM_WINDOW_TYPE");
        dialog = atom("_NET_WM_WINDOW_TYPE_DIALOG");
        name = atom("_NET_WM_NAME");
        utf8 = atom("UTF8_STRING");
        protocols = atom("WM_PROTOCOLS");
        deleteWindow = atom("WM_DELETE_WINDOW");
        return true;
    }
    // The length of 1024 counts 4-byte units, so at most 4096 bytes come back. A missing property
    // still gives a reply, with a value length of 0, so callers check the length as well as the
    // pointer.
    Reply<xcb_get_property_reply_t> property(xcb_window_t window, xcb_atom_t key,
                                             xcb_atom_t kind) const {
        return reply(xcb_get_property_reply(
            xcb, xcb_get_property(xcb, 0, window, key, kind, 0, 1024), nullptr));
    }
    bool viewable(xcb_window_t window) const {
        auto r = reply(
            xcb_get_window_attributes_reply(xcb, xcb_get_window_attributes(xcb, window), nullptr));
        return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    }
    std::vector<xcb_window_t> topLevelWindows() const {
        auto r = reply(xcb_query_tree_reply(xcb, xcb_query_tree(xcb, root), nullptr));
        if (!r)
            return {};
        const xcb_window_t* children = xcb_query_tree_children(r.get());
        // Copies the ids, since `children` points into the reply that is freed on return.
        return {children, children + xcb_query_tree_children_length(r.get())};
    }
};

TestDisplay::TestDisplay() = default;

TestDisplay::~TestDisplay() {
    // Disconnects while the server is still there, and only then stops it.
    connection_.reset();
    stopXvfb();
}

bool TestDisplay::xvfbInstalled() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= dirs.size();) {
        // min turns "no more colons" into the end of the string. For "/usr/bin:/bin" the entries
        // are 0 to 8 and 9 to 13; start then becomes 14, past the size, and the loop ends.
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        if (access((dirs.substr(start, end - start) + "/Xvfb").c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

bool TestDisplay::open() {
    const char* scripted = std::getenv("FRETLY_TEST_DISPLAY");
    // An empty variable counts as unset.
    if (scripted && *scripted)
        name_ = scripted;
    else if (!startXvfb())
        return false;
    // An X server without -noreset resets when its last client leaves, and
    // refuses connections for a moment then.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    do {
        // A connection that has failed stays in its error state, so each attempt needs a new one.
        connection_ = std::make_unique<Connection>();
        if (connection_->connect(name_))
            return true;
        connection_.reset();
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    error_ = "cannot connect to X display " + name_;
    return false;
}

bool TestDisplay::startXvfb() {
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = std::strerror(errno);
        return false;
    }
    // The child inherits the pipe's write end and gets its number for -displayfd; the read end is
    // closed there. -noreset keeps the server from resetting when its last client leaves.
    xvfb_ = spawnChild({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                        "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                       environmentWith({}), {.closeInChild = fds[0]});
    ::close(fds[1]);
    // The parent has closed its own write end by now. Were it still open, the read would never see
    // end of file if Xvfb died.
    const std::string number = xvfb_ > 0 ? readDisplayNumber(fds[0], 30s) : std::string();
    ::close(fds[0]);
    if (number.empty()) {
        error_ = "Xvfb did not start";
        // Also stops a server that was spawned but did not report its number in time.
        stopXvfb();
        return false;
    }
    name_ = ":" + number;
    return true;
}

void TestDisplay::stopXvfb() {
    if (xvfb_ <= 0)
        return;
    terminateChild(xvfb_);
    xvfb_ = -1;
}

std::vector<TestWindow> TestDisplay::windowsOfProcess(pid_t pid) {
    std::vector<TestWindow> windows;
    const Connection& c = *connection_;
    for (xcb_window_t w : c.topLevelWindows()) {
        auto owner = c.property(w, c.pid, XCB_ATOM_CARDINAL);
        // The owner is one 32-bit value, so the length must be exactly 4 bytes before it is read.
        // This drops windows that do not state a PID.
        if (!owner || xcb_get_property_value_length(owner.get()) != 4 ||
            *static_cast<const uint32_t*>(xcb_get_property_value(owner.get())) != uint32_t(pid) ||
            !c.viewable(w))
            continue;
        TestWindow window{w, {}, false};
        if (auto type = c.property(w, c.type, XCB_ATOM_ATOM);
            type && xcb_get_property_value_length(type.get()) >= 4)
            window.dialog =
                *static_cast<const xcb_atom_t*>(xcb_get_property_value(type.get())) == c.dialog;
        if (auto title = c.property(w, c.name, c.utf8); title)
            window.title.assign(static_cast<const char*>(xcb_get_property_value(title.get())),
                                size_t(xcb_get_property_value_length(title.get())));
        windows.push_back(std::move(window));
    }
    return windows;
}

std::vector<uint32_t> TestDisplay::windowIcon(const TestWindow& window) {
    const Connection& c = *connection_;
    // Room for every size up to 512 x 512.
    constexpr uint32_t kMaxWords = 1u << 20;
    // The limit is in 32-bit words: 2^20 of them, where a 512 x 512 image takes 262144 plus two
    // for its width and height.
    auto icon =
        reply(xcb_get_property_reply(c.xcb,
                                     xcb_get_property(c.xcb, 0, window.id, c.atom("_NET_WM_ICON"),
                                                      XCB_ATOM_CARDINAL, 0, kMaxWords),
                                     nullptr));
    // The format is 0 when the window has no such property, so this covers a missing icon too.
    if (!icon || icon->format != 32)
        return {};
    const auto* words = static_cast<const uint32_t*>(xcb_get_property_value(icon.get()));
    return {words, words + xcb_get_property_value_length(icon.get()) / 4};
}

void TestDisplay::close(const TestWindow& window) {
    const Connection& c = *connection_;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window.id;
    event.type = c.protocols;
    event.data.data32[0] = c.deleteWindow;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c.xcb, 0, window.id, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    // Sending only queues the event and no reply is awaited, so without the flush it could stay in
    // the client's buffer. The window is merely asked to close; what happens next is up to the
    // application.
    xcb_flush(c.xcb);
}
