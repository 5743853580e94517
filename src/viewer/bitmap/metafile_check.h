// GDI believes the sizes, counts and object numbers in a metafile's records, so a metafile from a
// title is checked before it is played.
#pragma once

#include "bytes/bytes.h"

// True when the records chain up to an end record, each holds what it announces, and none would
// run code from the file.
bool IsPlayableMetafile(ByteSpan metafile);
