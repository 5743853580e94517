// A small encyclopedia whose texts can be told apart on the screen: each is set in a
// colour of its own, which stands for a label.
//
// The topic with context C has the labels "C" (description), "heading C" and "about C" (companion).
// The help topics are labelled likewise. A popup has "term C", and a hotspot that leads to C "to
// C".
//
//   top        the contents; leads to 075, 313, LONG, missing, wage (a popup) and untitled
//   INDUSTRY   leads to 313, and by the left half of a picture 80 pixels wide to 075
//   075        Nurse, "Cares for patients"; leads to itself and to 313
//   313        Baker, "Bakes bread"; its companion text leads to 075
//   1234.56    Cook, "Cooks soup and bread"; has no companion text
//   LONG       too long and, at its end, too wide for a pane; leads to its own anchor LONG_END
//   untitled   has neither a title nor a heading
//   9000...    kClerkCount topics called "Clerk N" that all mention "filing"
//   wage       the popup, which leads to 075 and to the popup shift
//   helptop    the help's contents; leads to helpfind, "Type key words"
#pragma once

#include <windows.h>

#include <optional>
#include <string>

inline constexpr int kClerkCount = 750;
inline constexpr int kFirstClerkNumber = 9000;
inline constexpr char kLongContext[] = "ASTRONAUT.FIRST.CLASS.OF.THE.OUTER.PLANETS";

// The folder that holds the four titles, written on first use.
const std::string& SampleFolder();

// The label of the topmost text that a pane shows, hotspots aside; empty when there is none.
std::string ShownLabel(HWND pane);

// A point on the text with this label, when the pane shows it.
std::optional<POINT> FindLabel(HWND pane, const std::string& label);
