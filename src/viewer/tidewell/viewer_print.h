// Printing a topic or its selection, black on white. What the viewer shows stays as it is.
#pragma once

#include "engine/common/status.h"
#include "viewer/records/print_job.h"

struct Viewer;

// False with 1036 (no window), 1006 (a page could not be started or ended) or a layout's code.
// Asked for a selection when there is none, it has nothing to do: true, with 1031.
bool ViewerPrint(Viewer& viewer, bool selectionOnly, const PrintJob& job, Status& error);
