// The ids of test_resources.rc. Pixels are named by the letters of picture.h.
#pragma once

#define IDB_GRID 801    // 4 x 2 pixels: RGBY over CKWM
#define IDB_STATES 802  // 3 cells of 4 x 2: R, G, B
#define IDB_FACES 803   // 3 cells of 4 x 2: Y, C, K
#define IDB_FRAMES 804  // 4 cells of 3 x 3: R, G, B, Y
#define IDB_SIX_COLORS 805
#define IDB_TWENTY_COLORS 806
#define IDB_TRUNCATED 807
#define IDB_NO_WIDTH 808
#define ID_MISSING 899

#define IDS_TIP 801
#define IDS_BLINK 802
#define IDR_HOVER_SOUND 801
#define IDR_CLICK_SOUND 802
#define IDD_BLANK 801
#define IDD_INNER 802  // a page of 50 x 30 units inside IDD_BLANK
