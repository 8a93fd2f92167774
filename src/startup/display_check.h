#pragma once

#include <optional>
#include <string>

namespace verakel {

// Why the game has no screen to show its window on, or nothing when it has
// one. Qt ends a program that finds no display with an abort; this asks
// first. Only the X11 platform is checked (the one Debian's Qt uses unless
// told otherwise); Wayland, offscreen and the rest are left to Qt.
std::optional<std::string> MissingDisplay();

}  // namespace verakel
