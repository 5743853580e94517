// Encodes the bits of one index entry: the topics that hold its word, and where in them it stands.
#pragma once

#include <span>

#include "titlebuilder/index_writer.h"

// `postings` are those of one word and field, at least one, by topic and then in text order.
Bytes EncodeOccurrences(std::span<const Posting> postings, const IndexOptions& options);
