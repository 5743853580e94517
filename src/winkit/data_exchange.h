// Moves values between a dialog's members and its controls. A dialog lists the pairs once, in
// DoDataExchange, and that list serves both directions.
#pragma once

#include <string>

#include "winkit/window.h"

class CDataExchange {
public:
    enum class Direction { kToControls, kFromControls };

    CDataExchange(HWND dialog, Direction direction) : dialog_(dialog), direction_(direction) {}

    // Binds `control` to the dialog's item, unless it has a window already.
    void Control(int id, CWnd& control) const;
    void Text(int id, std::string& text) const;
    void Check(int id, bool& checked) const;

private:
    bool Reading() const { return direction_ == Direction::kFromControls; }

    HWND dialog_;
    Direction direction_;
};
