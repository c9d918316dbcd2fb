// SPDX-License-Identifier: MIT
// What a person does and sees at the X server: finding the game's window and its menus,
// giving it the keyboard, pressing keys, clicking, and reading pixels off the screen.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <optional>
#include <vector>

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect& other) const = default;
};

// Screen pixels of a rectangle, as 0xRRGGBB.
struct Pixels {
    Rect area;
    std::vector<std::uint32_t> rgb;
    std::uint32_t at(int x, int y) const { return rgb[std::size_t(y * area.width + x)]; }
    bool operator==(const Pixels& other) const = default;
};

Pixels capture(Display* display, const Rect& area);

// The smallest rectangle holding every pixel in which two captures of one area differ,
// in screen coordinates; nothing if they are the same.
std::optional<Rect> changedArea(const Pixels& before, const Pixels& after);

// The mapped top-level window of the given title with a frame of its own (not a menu).
std::optional<Window> findTopLevel(Display* display, const char* title);
// A mapped pop-up (override-redirect) window: an open menu.
std::optional<Window> findPopup(Display* display);
Rect geometry(Display* display, Window window);
// The window with the frame a window manager put around it (_NET_FRAME_EXTENTS); the
// window itself where no manager framed it.
Rect frameGeometry(Display* display, Window window);

// Gives the window the input focus, as a window manager does on a click, and waits until
// the server has done it.
bool giveFocus(Display* display, Window window);

// A press and release of a key, with Control held if asked.
void pressKey(Display* display, unsigned long keysym, bool control = false);
// A key going down or up alone, as a player holding it does.
void keyDown(Display* display, unsigned long keysym);
void keyUp(Display* display, unsigned long keysym);
// A press and release of a key while another (a modifier: Alt) is held down around it.
void pressKeyHolding(Display* display, unsigned long keysym, unsigned long held);
// A press and release of the left button at a screen position.
void click(Display* display, int x, int y);

// The window advertises WM_DELETE_WINDOW in WM_PROTOCOLS, so a window manager's close
// box would send it.
bool acceptsCloseBox(Display* display, Window window);
// The message a window manager sends when the user presses the close box.
void pressCloseBox(Display* display, Window window);
