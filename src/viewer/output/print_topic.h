// Prints a topic, or its selection, page by page with the layout and drawing of the screen.
#pragma once

#include "viewer/records/print_job.h"
#include "viewer/records/viewer.h"

// `clone` is in print mode, holds the job's device context, and is spent afterwards. Gives 1006
// when a page cannot be started or ended, or the code of a failed layout. A record that cannot be
// laid out ends the print after what comes before it, with 1016.
Status PrintTopic(Viewer& clone, const SelectionRec* selection, const PrintJob& job);

// Raises `pageBottom` to the top of the highest frame within `range` that it would cut; true when
// there is one. Frames taller than `pageHeight` must be cut somewhere, and do not count.
bool PrintFindBreak(const LayoutFcRecord& fc, const TopicRange& range, int pageHeight,
                    int& pageBottom);
