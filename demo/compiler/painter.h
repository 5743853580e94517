// Turns the "paint" lines of the sample data into pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "titlebuilder/picture.h"

// A square bitmap of `size` pixels with smooth edges. Colours are 0xRRGGBB.
titlebuilder::Variant PaintPicture(const std::vector<std::string>& shapes, int size,
                                   uint32_t background);
