#pragma once

#include <QGuiApplication>
#include <exception>
#include <functional>
#include <memory>

namespace verakel {

// What every program of the game's does before its own work, and its last
// word when a failure escapes that work.

// The names Qt keeps for the program: its settings, --help and --version.
void NameProgram(const char* name);

// Whether there is a screen to show a window on; when there is none, says
// so in one line on standard error ("NAME: no display ...") with a hint,
// since Qt would end the program with an abort.
bool HasScreen(const char* program);

// Qt for a program that judges or converts files: it measures text and
// reads pictures but shows nothing, so it runs on the offscreen platform
// and needs no display.
std::unique_ptr<QGuiApplication> StartWithoutScreen(int& argc, char** argv);

// Ends the program's event loops, the main one and any a box or dialog
// runs, when the program is asked to end (SIGTERM, SIGINT, SIGHUP: a
// logout, Ctrl+C), after beforeEnd (keeping unsaved work aside), so that
// what it cleans up on the way out is cleaned up then too. Needs the
// application.
void QuitOnTermination(std::function<void()> beforeEnd = {});

// The program's last word on a failure nothing else caught (out of memory,
// say): one line on standard error, "NAME: Error 7: ...", never an abort.
void ReportLastFailure(const char* program, std::exception_ptr failure);

}  // namespace verakel
