// A user who clicks, types, drags and resizes at random. Mouse and keys go through the system's
// input queue, so capture, hooks, menus and disabled windows work as they do for a person.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "dice.h"

class RandomUser {
public:
    explicit RandomUser(Dice& dice) : dice_(dice) {}

    // Queues the input of one action on any of the thread's windows, and describes it. Of `host`
    // only the controls are touched.
    std::string Act(HWND host);

    // Queues what it takes to get out of the innermost drag, menu or modal dialog.
    void BackOut(HWND host);
    // Releases the mouse button, if it is down.
    void LetGo();

private:
    // Each works on window_, at the point of control_ where the mouse is.
    void Click();
    void DoubleClick();
    void RightClick();
    void Hover() {}
    void Wheel();
    void Hold();
    void Scroll();
    void PressKeys();
    void FollowHotspot();
    void TypeQuery();
    void ChooseLine();
    void Resize();
    void Close();

    bool Aim(HWND host);
    std::string GoOnDragging();
    std::string UseMenu();
    POINT PointIn(const RECT& rect);

    Dice& dice_;
    HWND window_ = nullptr;
    HWND control_ = nullptr;
    bool holding_ = false;
};
