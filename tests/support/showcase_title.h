// A small title that uses every feature of the layout engine.
#pragma once

#include "titlebuilder/title_builder.h"

// Its topics. Each has a heading and a scrolling region.
enum ShowcaseTopic : int {
    kShowcaseText,
    kShowcaseParagraphs,
    kShowcaseTables,
    kShowcasePictures,
    kShowcaseWindows,  // ProbeWindows, and the error boxes of a missing class and picture
    kShowcaseImages,   // image windows; the title registers their class for this program
    kShowcaseTopicCount,
};

// Uncompressed unless `options` say otherwise. Callers may add topics of their own.
titlebuilder::TitleBuilder ShowcaseTitle(titlebuilder::TitleOptions options = {});
