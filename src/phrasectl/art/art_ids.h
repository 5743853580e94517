// The resources of art.rc. All bitmaps share one palette, and magenta is transparent.
#pragma once

#define IDB_TOOLBOX 1
#define IDB_BACKGROUND 129
#define IDB_PUSH_BUTTON 149       // 4 cells: normal, hot and pushed frames, then the face
#define IDB_CHECK_BOX 150         // 3 cells: unchecked, checked, indeterminate
#define IDB_RADIO_BUTTON 151      // the same
#define IDB_SEARCH_ANIMATION 203  // 3 x 4 frames
#define IDB_PHRASE_MARKER 218     // 4 cells: selected, normal, and both again under the mouse
#define IDB_PALETTE 220
#define IDB_PANEL 245
#define IDB_DIALOG_BORDER 30097  // 3 x 3 cells

#define IDI_PHRASES 1
#define IDI_FIND_OCCUPATION 2

#define IDD_MESSAGE_BOX 247
