// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and reports, on one line: milliseconds from its exec to its first
// top-level window mapped on the X display, its resident memory after it has run a
// while, its share of one core over a further stretch, and milliseconds from its exec to
// the first drawing into that window, its first frame. Needs DISPLAY with the DAMAGE
// extension; run through bench/side-by-side.sh.
// Usage: first_map <settle seconds> <cpu seconds> <program> [arguments...]
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

// User and system time of the process, in clock ticks.
long cpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; fields are counted after its closing parenthesis.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0;
    long stime = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14)
            utime = std::atol(field.c_str());
        if (index == 15) {
            stime = std::atol(field.c_str());
            break;
        }
    }
    return utime + stime;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <settle seconds> <cpu seconds> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const double settleSeconds = std::atof(argv[1]);
    const double cpuSeconds = std::atof(argv[2]);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "first_map: cannot open the display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (damage == nullptr || !damage->present) {
        std::fprintf(stderr, "first_map: the display has no DAMAGE extension\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const uint8_t damageEvents = damage->first_event;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[3], argv + 3);
        std::perror("first_map: exec");
        _exit(127);
    }

    // A window drawn into before it is watched would be missed, so every top-level window
    // is watched from its creation.
    double firstMapMs = -1;
    double firstFrameMs = -1;
    xcb_window_t mappedWindow = XCB_NONE;
    const auto deadline = start + std::chrono::seconds(20);
    const auto sinceExec = [&start] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    while (firstFrameMs < 0 && Clock::now() < deadline) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (event == nullptr) {
            if (xcb_connection_has_error(connection))
                break;
            pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&display, 1, 100);
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (!created->override_redirect) {
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (!mapped->override_redirect && firstMapMs < 0) {
                firstMapMs = sinceExec();
                mappedWindow = mapped->window;
            }
        } else if (type == damageEvents + XCB_DAMAGE_NOTIFY) {
            const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (mappedWindow != XCB_NONE && drawn->drawable == mappedWindow)
                firstFrameMs = sinceExec();
        }
        std::free(event);
    }
    xcb_disconnect(connection);

    std::this_thread::sleep_for(std::chrono::duration<double>(settleSeconds));
    const long resident = residentKilobytes(child);
    const long ticksBefore = cpuTicks(child);
    std::this_thread::sleep_for(std::chrono::duration<double>(cpuSeconds));
    const long ticks = cpuTicks(child) - ticksBefore;
    const double cpuPercent =
        cpuSeconds > 0 ? 100.0 * static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK)) / cpuSeconds
                       : 0;

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    std::printf("%.1f %ld %.2f %.1f\n", firstMapMs, resident, cpuPercent, firstFrameMs);
    return firstMapMs < 0 || firstFrameMs < 0 || resident < 0 ? 1 : 0;
}
