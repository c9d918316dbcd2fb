// SPDX-License-Identifier: MIT
#include "x_screen.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstring>

#include "harness/process.h"

namespace {

// Observes and drives an X server over the caller's connection. Window lookups list the root's
// children afresh and filter them by attributes or title, captures read pixels off the root
// window, and key and button input goes in as XTest events. No state is kept here between calls,
// so a result can be stale as soon as a window moves or closes. Functions that send input end in
// XSync: the server has handled the requests on return, but the program's reaction must still be
// polled for.
constexpr int FocusMs = 5'000;
// Captured pixels are masked to their low 24 bits, so a value with the top byte set cannot equal
// one.
constexpr std::uint32_t Unread = 0xFF000000;

struct Attributes {
    bool mapped = false;
    bool popup = false;
    // Relative to the parent window; geometry() turns the position into screen coordinates.
    Rect box;
};

Attributes attributesOf(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) {
        // A window that has gone reads as unmapped, so the lookups pass over it.
        return {};
    }
    // IsViewable also needs every ancestor mapped, so a window inside a hidden frame does not
    // count.
    return {attributes.map_state == IsViewable,
            attributes.override_redirect != 0,
            {attributes.x, attributes.y, attributes.width, attributes.height}};
}

// XQueryTree lists children from the bottom of the stack up, so the lookups return the lowest
// match.
std::vector<Window> topLevels(Display* display) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> windows;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        windows.assign(children, children + count);
        XFree(children);
    }
    return windows;
}

} // namespace

Pixels capture(Display* display, const Rect& area) {
    // An area the server cannot read (off the screen) reads as a colour no pixel has.
    Pixels pixels{area, std::vector<std::uint32_t>(std::size_t(area.width * area.height), Unread)};
    // Reading the root includes whatever windows cover the area. A rectangle even partly off the
    // screen fails as a whole with an X error, and null comes back only if the installed error
    // handler returns, as Xlib's default one ends the process.
    XImage* image = XGetImage(display, DefaultRootWindow(display), area.x, area.y,
                              unsigned(area.width), unsigned(area.height), AllPlanes, ZPixmap);
    if (!image) {
        return pixels;
    }
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            pixels.rgb[std::size_t(y * area.width + x)] =
                std::uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF;
        }
    }
    XDestroyImage(image);
    return pixels;
}

// Both captures must have the same size, as the bounds of `before` index both. Differences at (3,
// 5) and (7, 6) in an area at 100, 200 give 5 x 2 at 103, 205.
std::optional<Rect> changedArea(const Pixels& before, const Pixels& after) {
    // The box starts inside out, so the first differing pixel sets all four sides; right stays -1
    // if there is none.
    int left = before.area.width, top = before.area.height, right = -1, bottom = -1;
    for (int y = 0; y < before.area.height; ++y) {
        for (int x = 0; x < before.area.width; ++x) {
            if (before.at(x, y) != after.at(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    return Rect{before.area.x + left, before.area.y + top, right - left + 1, bottom - top + 1};
}

namespace {

bool hasTitle(Display* display, Window window, const char* title) {
    char* name = nullptr;
    // The order of the tests keeps strcmp from a null name, which a window without WM_NAME leaves.
    const bool named = XFetchName(display, window, &name) && name && !std::strcmp(name, title);
    if (name) {
        XFree(name);
    }
    return named;
}

std::vector<Window> childrenOf(Display* display, Window window) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> windows;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        windows.assign(children, children + count);
        XFree(children);
    }
    return windows;
}

} // namespace

std::optional<Window> findTopLevel(Display* display, const char* title) {
    for (Window window : topLevels(display)) {
        const Attributes attributes = attributesOf(display, window);
        if (!attributes.mapped || attributes.popup) {
            continue;
        }
        if (hasTitle(display, window, title)) {
            return window;
        }
        // Under a window manager the program's window sits inside the manager's frame.
        for (Window child : childrenOf(display, window)) {
            if (hasTitle(display, child, title) && attributesOf(display, child).mapped) {
                return child;
            }
        }
    }
    return std::nullopt;
}

// A window of 534 x 480 at 1, 20 with extents 1, 1, 20, 5 gives 536 x 505 at 0, 0.
Rect frameGeometry(Display* display, Window window) {
    Rect box = geometry(display, window);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                       &after, &data);
    // A missing property leaves the format 0, and the plain window box is returned.
    if (data && format == 32 && count == 4) {
        // Xlib hands out format 32 items as longs, even where a long has 64 bits.
        const auto* sides = reinterpret_cast<const long*>(data); // left, right, top, bottom
        box = {box.x - int(sides[0]), box.y - int(sides[2]), box.width + int(sides[0] + sides[1]),
               box.height + int(sides[2] + sides[3])};
    }
    if (data) {
        XFree(data);
    }
    return box;
}

std::optional<Window> findPopup(Display* display) {
    for (Window window : topLevels(display)) {
        const Attributes attributes = attributesOf(display, window);
        // Pop-ups 20 pixels high or less are passed over.
        if (attributes.mapped && attributes.popup && attributes.box.height > 20) {
            return window;
        }
    }
    return std::nullopt;
}

Rect geometry(Display* display, Window window) {
    Rect box = attributesOf(display, window).box;
    Window child = 0;
    // The window's own origin, translated to the root, replaces the parent-relative position; the
    // size stays.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &box.x, &box.y,
                          &child);
    return box;
}

bool giveFocus(Display* display, Window window) {
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    // Only this very window counts: focus on one of its children ends in false after FocusMs.
    return harness::pollUntil(FocusMs, [&] {
        Window focused = 0;
        int revert = 0;
        XGetInputFocus(display, &focused, &revert);
        return focused == window;
    });
}

void pressKey(Display* display, unsigned long keysym, bool control) {
    const KeyCode ctrl = XKeysymToKeycode(display, XK_Control_L);
    // A keycode names a key, not a character: Shift is not pressed for a keysym that needs it.
    const KeyCode key = XKeysymToKeycode(display, keysym);
    if (control) {
        XTestFakeKeyEvent(display, ctrl, True, CurrentTime);
    }
    // The key goes down and up inside Control's press, so both its events carry the modifier.
    // CurrentTime is 0, which XTest takes as no delay.
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    if (control) {
        XTestFakeKeyEvent(display, ctrl, False, CurrentTime);
    }
    XSync(display, False);
}

void keyDown(Display* display, unsigned long keysym) {
    // The server holds the key down until keyUp is called with the same keysym.
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, keysym), True, CurrentTime);
    XSync(display, False);
}

void keyUp(Display* display, unsigned long keysym) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, keysym), False, CurrentTime);
    XSync(display, False);
}

void pressKeyHolding(Display* display, unsigned long keysym, unsigned long held) {
    const KeyCode modifier = XKeysymToKeycode(display, held);
    const KeyCode key = XKeysymToKeycode(display, keysym);
    XTestFakeKeyEvent(display, modifier, True, CurrentTime);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XTestFakeKeyEvent(display, modifier, False, CurrentTime);
    XSync(display, False);
}

void click(Display* display, int x, int y) {
    // The pointer moves first because a button event lands wherever the pointer is; -1 means the
    // screen it is already on.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    XSync(display, False);
}

bool acceptsCloseBox(Display* display, Window window) {
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    Atom* protocols = nullptr;
    int count = 0;
    bool found = false;
    // A window without WM_PROTOCOLS fails here and counts as not accepting.
    if (XGetWMProtocols(display, window, &protocols, &count)) {
        found = std::find(protocols, protocols + count, deleteWindow) != protocols + count;
        XFree(protocols);
    }
    return found;
}

void pressCloseBox(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window, whatever
    // events it selected.
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}
