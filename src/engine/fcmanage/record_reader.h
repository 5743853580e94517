// Reading one whole record of the topic file.
#pragma once

#include "engine/common/status.h"
#include "engine/fcmanage/fc_record.h"
#include "engine/fcmanage/topic_file.h"

// Null for kNoAddress, which is no error. Null with 1001 when no record starts at `address` or its
// phrases do not expand to the stated length, and with 1010 when it cannot be read.
FcRecordPtr FcRead(TopicFile& topics, RecordAddress address, Status& error);
