// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and prints how long it took, in milliseconds, until its main window was
// mapped and until the program first drew into it (the first paint the user sees):
//
//   startup_probe PROGRAM [ARGS...]   ->   "map_ms paint_ms"
//
// The main window is the first top-level window of type normal (dialogs such as a splash
// window do not count). Every top-level window gets a damage object when it is created, so
// the first drawing cannot slip past. The program is ended with SIGTERM afterwards.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

double nowMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

bool isNormalWindow(Display* dpy, Window w) {
    static const Atom type = XInternAtom(dpy, "_NET_WM_WINDOW_TYPE", False);
    static const Atom normal = XInternAtom(dpy, "_NET_WM_WINDOW_TYPE_NORMAL", False);
    Atom actual;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, w, type, 0, 16, False, XA_ATOM, &actual, &format, &count, &after,
                           &data) != Success ||
        !data)
        return false;
    bool found = false;
    for (unsigned long i = 0; i < count; ++i)
        found = found || reinterpret_cast<Atom*>(data)[i] == normal;
    XFree(data);
    return found;
}

int ignoreErrors(Display*, XErrorEvent*) {
    return 0; // windows of the program may vanish while we look at them
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe PROGRAM [ARGS...]\n");
        return 64;
    }
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup_probe: the X server has no DAMAGE extension\n");
        return 1;
    }
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    std::set<Window> mapped;
    double mapMs = -1, paintMs = -1;
    const double deadline = start + 30000;
    while (paintMs < 0 && nowMs() < deadline) {
        if (!XPending(dpy)) {
            pollfd p{ConnectionNumber(dpy), POLLIN, 0};
            poll(&p, 1, 50);
            if (waitpid(child, nullptr, WNOHANG) == child) {
                std::fprintf(stderr, "startup_probe: %s ended before it showed a window\n",
                             argv[1]);
                return 1;
            }
            continue;
        }
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == CreateNotify && e.xcreatewindow.parent == root &&
            !e.xcreatewindow.override_redirect) {
            const Window w = e.xcreatewindow.window;
            XSelectInput(dpy, w, StructureNotifyMask);
            XDamageCreate(dpy, w, XDamageReportNonEmpty);
            XWindowAttributes a;
            if (XGetWindowAttributes(dpy, w, &a) && a.map_state != IsUnmapped)
                mapped.insert(w);
        } else if (e.type == MapNotify) {
            const Window w = e.xmap.window;
            mapped.insert(w);
            if (mapMs < 0 && isNormalWindow(dpy, w))
                mapMs = nowMs() - start;
        } else if (e.type == damageEvent + XDamageNotify) {
            auto* d = reinterpret_cast<XDamageNotifyEvent*>(&e);
            XDamageSubtract(dpy, d->damage, None, None);
            if (mapped.count(d->drawable) && isNormalWindow(dpy, d->drawable)) {
                paintMs = nowMs() - start;
                if (mapMs < 0)
                    mapMs = paintMs;
            }
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(dpy);
    if (paintMs < 0) {
        std::fprintf(stderr, "startup_probe: no main window within 30 s\n");
        return 1;
    }
    std::printf("%.1f %.1f\n", mapMs, paintMs);
    return 0;
}
