// Group files (".GRP"): a stored set of topics.
#pragma once

#include <string_view>

#include "engine/adt/group.h"
#include "engine/twfs/fid.h"

struct TitleRecord;

// Reads the title's baggage file `name`, or without a title the file on disk. Null with 1007 for a
// damaged file, 1001 for an oversized set, or the code of the read.
GroupPtr GroupFileLoad(TitleRecord* title, std::string_view name, Status& error);

// Reads from the start of an open file, in which the bits of versions before 10 follow the header's
// fields without padding. Null with 1012 (no file), 2013 (short), 1007 (bad header), 1001
// (oversized) or 2022 (the count is not that of the bits).
GroupPtr GroupFileRead(Fid* file, Status& error);

// Writes at the file's position. 2015 without a file or a group, 2005 when the disk is full, 2028
// for any other failure.
Status GroupFileWrite(Fid* file, const Group* group);

// kOk when the magic number and the version are those of a group.
Status GroupFileCheckHeader(const Group& header);
