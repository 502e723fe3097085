// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A compositing manager on X11 announces itself by owning the selection _NET_WM_CM_Sn.
#include "ui/frame/DesktopCompositing.h"

#include <QGuiApplication>

#if defined(QUINTORA_HAS_XCB) && QT_CONFIG(xcb)
#define QUINTORA_ASKS_X11
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>
#endif

namespace quintora {

namespace {

#ifdef QUINTORA_ASKS_X11
// xcb allocates its replies with malloc and leaves them to the caller, so they must be released
// with free, not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

bool x11CompositingManagerRuns()
{
    // Null when Qt does not run on X11, which leaves no connection to ask.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return false;
    xcb_connection_t* connection = x11->connection();
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    // The host string is allocated only when parsing succeeds. A DISPLAY of ":0.1" gives screen 1
    // and so the selection _NET_WM_CM_S1.
    if (xcb_parse_display(nullptr, &host, &display, &screen) != 0)
        std::free(host);
    const std::string selection = "_NET_WM_CM_S" + std::to_string(screen);
    // The 1 asks for the atom only if it already exists; no atom means that no client can own the
    // selection.
    const ReplyPointer<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(selection.size()), selection.c_str()),
        nullptr));
    if (atom == nullptr || atom->atom == XCB_ATOM_NONE)
        return false;
    // A failed request gives a null reply, which counts as no manager running.
    const ReplyPointer<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
    return owner != nullptr && owner->owner != XCB_WINDOW_NONE;
}
#else
bool x11CompositingManagerRuns()
{
    return false;
}
#endif

} // namespace

bool composites(QStringView platformName, const std::function<bool()>& x11CompositingManagerRuns)
{
    // A prefix test, so that variants such as "wayland-egl" count too.
    if (platformName.startsWith(u"wayland"))
        return true;
    // The callback runs only on xcb, so other platforms never pay for its round trips to the
    // server.
    return platformName == u"xcb" && x11CompositingManagerRuns();
}

bool desktopComposites()
{
    return composites(QGuiApplication::platformName(), x11CompositingManagerRuns);
}

} // namespace quintora
