// Turns the character formats of a title into Windows fonts for a viewer's device and zoom, and
// measures text in them. Selecting and measuring expect the device context to be acquired.
#pragma once

#include <span>
#include <string_view>

struct Viewer;

// Selects the font and its colours, and fills Viewer::font. False when it was selected already or
// cannot be created; the previous font then stays.
bool FontSelect(Viewer& viewer, int fontId);

// Makes the next FontSelect select afresh: for after a change of colours, or a RestoreDC.
void FontForget(Viewer& viewer);

// Deletes the viewer's cached fonts.
void FontCacheFlush(Viewer& viewer);

// The width of `text` in the selected font. With `advances`, which must have room for every
// character, pairs are kerned and each character's advance is stored; the first becomes
// kNoAdvances when the device cannot tell them.
inline constexpr int kNoAdvances = -1;
int MeasureTextRun(Viewer& viewer, std::string_view text, std::span<int> advances = {});

// No run counts as wider than this, so that the widths of an FC's frames can be summed safely.
inline constexpr int kMaxRunWidth = 1 << 19;

// Only runs shorter than this are drawn with advances, and so with kerning.
inline constexpr size_t kMaxKernedRun = 128;
