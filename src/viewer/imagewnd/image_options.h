// The option string of an image window, such as [FILENAME=!map.bmp][CAPTION="The ""old"" town"].
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct ImageOptions {
    std::string picture;
    std::string caption;
    std::string notice;  // shown only in print and in copies
    std::string hotspotList;
    std::optional<std::string> macro;  // makes the whole window one hotspot
    std::string forcedType;            // the name of a handler
    bool printable = true;
    bool invertMarks = true;
};

// Every string is valid. `screenBits` per pixel decide whether the 16COLOR picture is wanted.
ImageOptions ParseImageOptions(std::string_view text, int screenBits);
