#include "display_check.h"

#include "translate.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QtGlobal>

namespace verakel {

namespace {

// Whether an X server answers at $DISPLAY. libxcb, which Qt's X11 platform
// is built on, is opened at run time: the game needs no X11 headers.
bool XServerAnswers() {
    void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (xcb == nullptr) {
        return true;  // let Qt say what is missing
    }
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    if (connect == nullptr || hasError == nullptr || disconnect == nullptr) {
        return true;
    }
    void* connection = connect(nullptr, nullptr);
    const bool answers = hasError(connection) == 0;
    disconnect(connection);  // also frees a connection that failed
    return answers;
}

}  // namespace

std::optional<std::string> MissingDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = platform.isEmpty() ? qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                        : platform.startsWith("xcb");
    if (!x11) {
        return std::nullopt;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        return Tr("Startup", "no display to show the game on (DISPLAY is not set)");
    }
    if (!XServerAnswers()) {
        return Fill(Tr("Startup",
                       "no display to show the game on (nothing answers at "
                       "DISPLAY=%1)"),
                    {qgetenv("DISPLAY").toStdString()});
    }
    return std::nullopt;
}

}  // namespace verakel
