// CWnd: an object that handles the messages of one window.
//
// The object outlives its window and may be given a new one. All of it belongs to the host's
// user-interface thread. An exception that leaves a handler ends that message with the result 0.
#pragma once

#include <windows.h>

#include <string>

#include "winkit/message_map.h"
#include "winkit/pinned.h"
#include "winkit/window_query.h"

class CWnd : winkit::Pinned {
public:
    CWnd() = default;
    // Destroys a window that the object created, and lets go of one that it subclassed. No handler
    // runs any more, so a class that needs its OnDestroy calls DestroyWindow in its own destructor.
    virtual ~CWnd();

    // The object of this module that handles `window`, or null.
    static CWnd* FromHandle(HWND window);
    // Whether the caller was reached from a handler of any window object of this module.
    static bool InHandler();

    // Creates a window of any class; `id` is for child windows. The object sees every message,
    // from the first. False when it fails or the object has a window already.
    bool CreateEx(DWORD exStyle, const char* className, const char* text, DWORD style,
                  const RECT& rect, HWND parent, int id = 0);
    // Takes over the messages of an existing window, until it or the object is destroyed.
    bool SubclassWindow(HWND window);
    // Does nothing without a window. May be called from one of the object's own handlers.
    virtual void DestroyWindow();

    HWND Handle() const { return window_; }
    bool Exists() const { return window_ != nullptr; }

    // These do nothing without a window.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void SetText(const std::string& text) const;
    void Show(int command = SW_SHOW) const;
    void Enable(bool enabled) const;
    void Focus() const;
    void Invalidate(bool erase = true) const;
    void SetRedraw(bool on) const;
    void Move(const RECT& rect, bool repaint = true) const;
    // Centres a top-level window on `over`, by default its owner, or on the screen when that is not
    // showing; it stays inside the work area.
    void CenterWindow(HWND over = nullptr) const;

    std::string Text() const { return winkit::WindowText(window_); }
    DWORD Style() const { return winkit::WindowStyle(window_); }
    RECT ClientRect() const { return winkit::ClientRect(window_); }
    RECT WindowRect() const { return winkit::WindowRect(window_); }
    RECT RectInParent() const { return winkit::RectInParent(window_); }
    bool HasFocus() const { return Exists() && GetFocus() == window_; }

    // Sees the queued messages of the window and its descendants before they are translated;
    // true consumes the message.
    virtual bool PreTranslateMessage(MSG& /*message*/) { return false; }

protected:
    // While it lives, the next window that the thread creates is bound to `object`.
    class CreationScope : winkit::Pinned {
    public:
        explicit CreationScope(CWnd& object);
        ~CreationScope();
    };

    // Gives the message being handled to the window's own procedure, whose result is then also the
    // result of a handler that returns nothing. Safe even after the window or the object is gone.
    static LRESULT Default();

    // Every message arrives here: first the message map is asked, then the handlers below.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The class's message map (see message_map.h); true when it handled the message.
    virtual bool RouteMessage(winkit::MessageKey /*key*/) { return false; }
    // WM_COMMAND; by default asks the message map. True when it was handled.
    virtual bool OnCommand(int id, UINT code);
    // The object has just been bound to a window, which may still be under construction.
    virtual void PreSubclassWindow() {}

    virtual void OnDestroy() { Default(); }
    virtual void OnClose() { Default(); }
    virtual void OnShowWindow(bool /*shown*/) { Default(); }
    virtual void OnSize(UINT /*kind*/, SIZE /*client*/) { Default(); }
    virtual void OnGetMinMaxInfo(MINMAXINFO& /*limits*/) { Default(); }
    virtual void OnPaint() { Default(); }
    virtual bool OnEraseBkgnd(HDC /*dc*/) { return Default() != 0; }
    virtual void OnTimer(UINT_PTR /*id*/) { Default(); }
    virtual void OnSetFocus() { Default(); }
    virtual void OnKillFocus() { Default(); }
    virtual UINT OnGetDlgCode() { return static_cast<UINT>(Default()); }
    virtual void OnKeyDown(UINT /*key*/) { Default(); }
    virtual void OnKeyUp(UINT /*key*/) { Default(); }
    virtual void OnChar(UINT /*character*/) { Default(); }
    virtual int OnVKeyToItem(UINT /*key*/) { return static_cast<int>(Default()); }
    virtual int OnCharToItem(UINT /*character*/) { return static_cast<int>(Default()); }
    virtual void OnMouseMove(UINT /*keys*/, POINT /*point*/) { Default(); }
    virtual void OnLButtonDown(UINT /*keys*/, POINT /*point*/) { Default(); }
    virtual void OnLButtonUp(UINT /*keys*/, POINT /*point*/) { Default(); }
    virtual void OnLButtonDblClk(UINT /*keys*/, POINT /*point*/) { Default(); }
    virtual void OnRButtonDown(UINT /*keys*/, POINT /*point*/) { Default(); }
    virtual void OnRButtonUp(UINT /*keys*/, POINT /*point*/) { Default(); }
    virtual void OnHScroll(UINT /*code*/, int /*position*/) { Default(); }
    virtual void OnVScroll(UINT /*code*/, int /*position*/) { Default(); }

    // An owner-drawn control's own messages, handed back to it by a parent that is a CWnd.
    virtual void DrawItem(const DRAWITEMSTRUCT& /*item*/) { Default(); }
    virtual void MeasureItem(MEASUREITEMSTRUCT& /*item*/) { Default(); }

private:
    static LRESULT CALLBACK Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OnWindowCreated(int code, WPARAM wParam, LPARAM lParam);

    // What a handler that returns nothing answers: 0, or what Default got for it.
    static LRESULT DefaultResult();

    void Bind(HWND window, bool owned);
    void Unbind();
    bool HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleInputMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool ReflectOwnerDraw(UINT message, LPARAM lParam);

    HWND window_ = nullptr;
    bool ownsWindow_ = false;
};
