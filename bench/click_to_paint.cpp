// Clicks the game's buttons as a player would (through the X server's test
// extension) and times each press of NEXT until the window shows its result.
//   click_to_paint WINDOW CLICKS answer    before each NEXT, answers A
//   click_to_paint WINDOW CLICKS restart   before each NEXT, presses RESTART
//   click_to_paint WINDOW 0 close          asks the window to close, as its
//                                          close button does
// Prints one line per NEXT: the milliseconds from the click until the
// counter box had changed on the screen.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Box {
    int x, y, width, height;
};

// Client-area places of the game's controls, in pixels.
constexpr Box kCounter{256, 136, 121, 25};  // Text4
constexpr Box kAnswer{8, 232, 273, 25};     // Text2
constexpr Box kButtonA{8, 288, 81, 25};
constexpr Box kNext{288, 232, 89, 25};
constexpr Box kRestart{264, 168, 105, 25};

using Clock = std::chrono::steady_clock;

class GameWindow {
  public:
    GameWindow(Display* display, Window window) : display_(display), window_(window) {
        Window child;
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &left_, &top_,
                              &child);
    }

    std::vector<unsigned long> Pixels(const Box& box) const {
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), left_ + box.x,
                                  top_ + box.y, static_cast<unsigned>(box.width),
                                  static_cast<unsigned>(box.height), AllPlanes, ZPixmap);
        std::vector<unsigned long> pixels;
        if (image != nullptr) {
            for (int y = 0; y < box.height; ++y) {
                for (int x = 0; x < box.width; ++x) {
                    pixels.push_back(XGetPixel(image, x, y));
                }
            }
            XDestroyImage(image);
        }
        return pixels;
    }

    void Click(const Box& box) const {
        XTestFakeMotionEvent(display_, -1, left_ + box.x + box.width / 2,
                             top_ + box.y + box.height / 2, CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
    }

    // Milliseconds until `box` differs from `before`; negative after 30 s.
    double WaitForChange(const Box& box, const std::vector<unsigned long>& before,
                         Clock::time_point since) const {
        while (Clock::now() - since < std::chrono::seconds(30)) {
            if (Pixels(box) != before) {
                return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return -1;
    }

    void Close() const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window_;
        event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window_, False, NoEventMask, &event);
        XFlush(display_);
    }

  private:
    Display* display_;
    Window window_;
    int left_ = 0;
    int top_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: click_to_paint WINDOW CLICKS answer|restart|close\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const GameWindow screen(display, static_cast<Window>(std::strtoul(argv[1], nullptr, 0)));
    const int clicks = std::atoi(argv[2]);
    const std::string mode = argv[3];
    if (mode == "close") {
        screen.Close();
        XCloseDisplay(display);
        return 0;
    }
    const bool answer = mode == "answer";
    for (int i = 0; i < clicks; ++i) {
        // The first NEXT needs neither: the game starts waiting for it.
        const Box& before = answer ? kAnswer : kCounter;
        const std::vector<unsigned long> shown = screen.Pixels(before);
        if (i > 0) {
            screen.Click(answer ? kButtonA : kRestart);
            if (screen.WaitForChange(before, shown, Clock::now()) < 0) {
                std::fprintf(stderr, "the window did not answer %s\n", argv[3]);
                return 1;
            }
        }
        const std::vector<unsigned long> counter = screen.Pixels(kCounter);
        const Clock::time_point clicked = Clock::now();
        screen.Click(kNext);
        const double ms = screen.WaitForChange(kCounter, counter, clicked);
        if (ms < 0) {
            std::fprintf(stderr, "NEXT showed nothing within 30 s\n");
            return 1;
        }
        std::printf("%.1f\n", ms);
        std::fflush(stdout);
    }
    XCloseDisplay(display);
    return 0;
}
