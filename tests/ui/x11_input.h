#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a user does to one of this process's own windows through the X server,
// and what the server shows of it: keys typed with XTest, a resize asked of
// the server as a window manager or xdotool asks it, and the pixels on screen.
namespace x11 {

// Gives the window the keyboard focus and types the key (an X key-sym name,
// such as "space"), pressed and released as on a keyboard.
void TypeKey(unsigned long window, const std::string& keysym);

// Resizes the window through the server, without asking its program.
void ResizeWindow(unsigned long window, int width, int height);
// The window's size as the server has it now.
void WindowSize(unsigned long window, int& width, int& height);
// The least size the window's program tells a window manager to keep to
// (its normal hints); false when it gives none.
bool MinimumSizeHint(unsigned long window, int& width, int& height);

// The pixels on screen in a rectangle of the window, as 0xRRGGBB row by row;
// empty when the rectangle is not on screen.
std::vector<std::uint32_t> ScreenPixels(unsigned long window, int x, int y, int width, int height);

}  // namespace x11
