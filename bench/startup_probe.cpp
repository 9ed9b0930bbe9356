// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program in the X server named by DISPLAY and reports how long it
// took from launch until the server mapped its first top-level window, and
// how much resident memory the program holds once that has stopped growing.
// The probe hears the map as an event from the server itself, so no polling
// interval blurs the time. Output: "<milliseconds> <kibibytes>".
#include <xcb/xcb.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto mapTimeout = 20s;
constexpr auto rssInterval = 100ms;
constexpr int steadyRssReadings = 5;
constexpr int maxRssReadings = 50;

[[noreturn]] void fail(const char *message)
{
    std::fprintf(stderr, "startup_probe: %s\n", message);
    std::exit(1);
}

struct XConnection
{
    XConnection() = default;
    ~XConnection() { xcb_disconnect(connection); }
    XConnection(const XConnection &) = delete;
    XConnection &operator=(const XConnection &) = delete;

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
};

// Asks the server to report every window mapped on the root and waits until it
// has taken the request, so that no map of the program can come before it.
void watchTopLevelMaps(xcb_connection_t *connection)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

Event nextEvent(xcb_connection_t *connection)
{
    return {xcb_poll_for_event(connection), &std::free};
}

bool waitForMap(xcb_connection_t *connection, Clock::time_point deadline)
{
    pollfd server{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (const Event event = nextEvent(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                return true;
        }
        if (xcb_connection_has_error(connection) != 0)
            return false;
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        poll(&server, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
    }
    return false;
}

std::optional<long> residentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return std::nullopt;
}

// The program paints and fills its caches for a while after it is mapped.
long settledResidentKib(pid_t pid)
{
    long last = 0;
    int steady = 0;
    for (int reading = 0; reading < maxRssReadings && steady < steadyRssReadings; ++reading) {
        std::this_thread::sleep_for(rssInterval);
        const std::optional<long> now = residentKib(pid);
        if (!now)
            fail("the program ended before its memory settled");
        steady = *now == last ? steady + 1 : 0;
        last = *now;
    }
    return last;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        fail("usage: startup_probe program [argument...]");
    XConnection x;
    if (xcb_connection_has_error(x.connection) != 0)
        fail("cannot connect to the X server");
    watchTopLevelMaps(x.connection);

    const Clock::time_point launch = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0)
        fail("cannot start the program");
    const bool mapped = waitForMap(x.connection, launch + mapTimeout);
    const Clock::time_point mapTime = Clock::now();
    const long rss = mapped ? settledResidentKib(pid) : 0;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (!mapped)
        fail("the program mapped no window");

    const std::chrono::duration<double, std::milli> elapsed = mapTime - launch;
    std::printf("%.2f %ld\n", elapsed.count(), rss);
    return 0;
}
