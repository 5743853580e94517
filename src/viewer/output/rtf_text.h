// Paragraphs, runs and the surrounding document in Rich Text Format.
#pragma once

#include <string>
#include <string_view>

#include "engine/datapres/paragraph_attributes.h"
#include "viewer/output/out_buf.h"

// A control word with a number, such as "\fs24".
std::string RtfWord(std::string_view name, int64_t value);

void RtfParagraphStart(OutBuf& out, const ParagraphAttributes& attributes);

// Appends characters in one font, as a group of their own.
void CopyRtfRun(OutBuf& out, std::string_view run, int fontId);

// Puts the header and the table of the fonts used around a body that is not empty.
void RtfWrapDocument(OutBuf& out);

// RtfWrapDocument, then OutBufFinish.
HGLOBAL RtfFinish(OutBuf& out);
