// What each fuzzer supplies.
#pragma once

#include <vector>

#include "bytes/bytes.h"

// Sound inputs to start mutating from. They are made at each start, so they never go stale.
std::vector<Bytes> FuzzSeeds();

// Feeds one input to the code under test.
void FuzzOne(ByteSpan input);
