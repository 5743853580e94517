// The running skin module, and a blank dialog on which a test puts the controls that it needs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "skin/core/defaults.h"
#include "skin/core/environment.h"
#include "skin/core/window_util.h"
#include "skin/module.h"
#include "skin/objects/attach.h"
#include "skin/objects/registry.h"
#include "skin/picture.h"
#include "skin/test_resources.h"
#include "support/window_driver.h"

// Starts the module with its built-in settings, but on a background of kPaper and with captions
// whose pixels are not blended.
class SkinTest : public testing::Test {
protected:
    SkinTest();
    ~SkinTest() override;

    static bool Start();
    static void UseHighContrast(COLORREF text, COLORREF window);
};

// Dialogs keep their size here, so that a control stays on the pixels where a test has put it.
class SkinDialogTest : public SkinTest {
protected:
    static constexpr RECT kPlace{10, 10, 110, 40};
    static constexpr RECT kSecondPlace{10, 50, 110, 80};
    static constexpr RECT kThirdPlace{10, 90, 110, 120};

    SkinDialogTest();
    ~SkinDialogTest() override;

    // A visible child, not yet skinned. Ids count up from 100.
    HWND Add(const char* className, DWORD style, const char* text = "", const RECT& rect = kPlace);
    void Skin() { SubSkinDialogControls(dialog, 0, true); }
    // What the dialog shows in one place.
    Picture Shown(const RECT& rect = kPlace) const { return PictureOf(dialog).Part(rect); }

    HWND dialog = nullptr;
    // Sees what reaches the dialog's own procedure.
    static inline std::function<void(UINT message, WPARAM wParam)> onDialogMessage;

private:
    static INT_PTR CALLBACK DialogProc(HWND, UINT message, WPARAM wParam, LPARAM);

    int nextId_ = 100;
};

// Puts an object of a test's own class on a window.
template <typename Object>
Object& AttachProbe(HWND window) {
    const auto object = std::make_shared<Object>(window);
    SubObjects().Add(object);
    object->OnAttach();
    return *object;
}

// These work the real mouse, so that hooks see it, and dispatch the messages that follow.
void MoveMouseTo(POINT screen);
void MoveMouseOver(HWND window);
void MoveMouseAway();
void MouseButtons(DWORD events);
inline void ClickMouse() { MouseButtons(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP); }
