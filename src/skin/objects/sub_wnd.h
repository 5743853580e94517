// The base of all skin objects. It is not a window: it attaches to one by replacing its window
// procedure, and adds the hover state, two timers, a tool tip and two sounds.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "skin/core/props.h"
#include "skin/core/sound.h"
#include "skin/core/ticks.h"

// The bits of CSubWnd::GetState.
enum SubState : UINT {
    kStatePushed = 0x001,
    kStateDisabled = 0x002,
    kStateHovered = 0x004,
    kStateFocused = 0x008,
    kStateChecked = 0x100,
    kStateIndeterminate = 0x200,
};

enum class SubTimer { kTip = 1, kAnimation = 2 };

class CSubWnd {
public:
    // Only takes note of the window; the calls of attach.h put the object to work.
    explicit CSubWnd(HWND window);
    virtual ~CSubWnd() = default;
    CSubWnd(const CSubWnd&) = delete;
    CSubWnd& operator=(const CSubWnd&) = delete;

    HWND GetSafeHwnd() const { return window_; }

    // The tip style applies to the tool tips of all objects, which share one window.
    void SetWndProps(const SubWndProps& props);
    const SubWndProps& GetWndProps() const { return props_; }

    // The window's text: the cached copy, unless the module has the option kSubLiveText.
    std::string GetText() const;
    // The same without a copy; good until the next call or the next change of the text.
    const std::string& GetTextRef();
    void CacheText();

    // The object's settings as text, with those of `level` base classes.
    virtual std::string FormatProps(int level) const;

    virtual UINT GetState() const;
    virtual bool IsHovered() const { return hovered_; }

    // Invalidates `rect`, or the whole client area for null.
    virtual void Redraw(const RECT* rect);
    virtual void RedrawAll() { Redraw(nullptr); }

    // The rest is called by the module.

    // Takes the window over, and gives it back. A call that is in progress when the object is
    // detached still finds it in working order.
    virtual void OnAttach();
    virtual void OnDetach();

    // A change of the window's style that is part of the look. Detaching takes back these bits
    // alone: the others are the host's, who may change them meanwhile.
    void ChangeOwnStyle(DWORD remove, DWORD add);

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Answers a message that the parent got about this window; nothing leaves it to the parent.
    virtual std::optional<LRESULT> OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam);

    virtual void OnHover(bool entered) { hovered_ = entered; }
    virtual void OnMouseMove(POINT /*client*/) {}
    virtual void OnLButtonDown() {}
    virtual void OnLButtonUp() {}
    virtual void OnRButtonDown() {}
    virtual void OnRButtonUp() {}
    void SetLeftButtonDown(bool down) { leftButtonDown_ = down; }
    void SetRightButtonDown(bool down) { rightButtonDown_ = down; }

    virtual void OnTimer(SubTimer timer, DWORD tick);
    // Calls OnTimer for each timer that is due.
    void RunTimers(DWORD now);
    // Restarts the timers that wait for the mouse to rest.
    void RestartTimersAfterMove(DWORD now);

protected:
    // Returns whether the object has dealt with WM_PAINT.
    virtual bool OnPaint() { return false; }

    // Hands a message to the procedure that the window had before.
    LRESULT CallOwnProc(UINT message, WPARAM wParam, LPARAM lParam) const;

    // The style that the window had before.
    DWORD SavedStyle() const { return savedStyle_; }
    bool IsDisabled() const { return (GetState() & kStateDisabled) != 0; }
    bool IsMouseButtonDown() const { return leftButtonDown_ || rightButtonDown_; }

    void PlayHoverSound();
    void PlayClickSound();

private:
    void RealizeSharedPalette(bool asBackground);
    void ShowTip(const std::string& text) const;

    const HWND window_;
    const DWORD savedStyle_;
    DWORD changedStyle_ = 0;  // The bits that ChangeOwnStyle has changed.
    WNDPROC ownProc_ = nullptr;

    SubWndProps props_;
    std::string text_;
    std::string tipText_;
    CSubSound hoverSound_;
    CSubSound clickSound_;
    Deadline tipTimer_;
    Deadline animationTimer_;
    bool hovered_ = false;
    bool leftButtonDown_ = false;
    bool rightButtonDown_ = false;
};
