// Plays the user in front of modal dialogs, which keep the test's own code waiting.
#pragma once

#include <windows.h>

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "winkit/pinned.h"

struct ShownBox {
    std::string caption;
    std::string text;  // Several labels are joined by line feeds.

    bool operator==(const ShownBox&) const = default;
};
void PrintTo(const ShownBox& box, std::ostream* out);

// While it lives, every message box of the thread is noted and answered with its first button. Any
// dialog of nothing but labels and buttons counts as one, so skinned boxes do too.
class DialogResponder : winkit::Pinned {
public:
    DialogResponder();
    ~DialogResponder();

    // Runs `act` once, from the message loop, when a window with this caption is showing. Such a
    // window is left to `act` even when it is a message box.
    void When(std::string caption, std::function<void(HWND)> act);

    // The boxes answered since the last call.
    std::vector<ShownBox> TakeBoxes();

private:
    struct Plan {
        std::string caption;
        std::function<void(HWND)> act;
    };

    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD);
    bool RunPlanFor(HWND window);
    bool AnswerIfBox(HWND window);

    UINT_PTR timer_;
    std::vector<Plan> plans_;
    std::vector<HWND> beingActedOn_;
    std::vector<ShownBox> boxes_;
};
