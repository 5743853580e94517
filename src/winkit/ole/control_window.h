// The window of an active control: one of the system's controls, subclassed.
#pragma once

#include <optional>
#include <string>

#include "winkit/gdi.h"
#include "winkit/window.h"

class ControlWindow : public CWnd {
public:
    class Listener {
    public:
        // Sees every message first. A value ends its handling; none passes it to the system class.
        virtual std::optional<LRESULT> OnWindowMessage(UINT message, WPARAM, LPARAM) = 0;

    protected:
        ~Listener() = default;
    };

    explicit ControlWindow(Listener& listener) : listener_(listener), reflector_(*this) {}

    // A system control reports to its parent. Unless the container promises to send those reports
    // back (`parentReflects`), a window of ours is put in between to do so.
    bool Create(const char* className, HWND parent, const RECT& position, bool parentReflects);
    void DestroyWindow() override;

    // The window that the container deals with: the one in between, if there is one.
    const CWnd& Outer() const;

    // Both rectangles are in the container's client coordinates.
    void Place(const RECT& position, const RECT& visible) const;

    // The caption and font that the container gave the window, or null for the system's font.
    // They outlast it: the next window gets them, and a picture drawn without one shows them.
    const std::string& Caption() const { return caption_; }
    HFONT Font() const { return font_.Handle(); }

private:
    class Reflector : public CWnd {
    public:
        explicit Reflector(ControlWindow& control) : control_(control) {}

    private:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

        ControlWindow& control_;
    };

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void KeepLook(UINT message, WPARAM wParam, LPARAM lParam);
    void GiveLook() const;

    Listener& listener_;
    Reflector reflector_;
    std::string caption_;
    winkit::Font font_;  // A copy: the container may delete its own once the window is gone.
};
