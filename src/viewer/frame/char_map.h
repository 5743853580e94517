// Putting an FC's text through the character maps of its faces.
#pragma once

#include <cstddef>

#include "engine/fcmanage/fc_record.h"
#include "viewer/frame/packed_object.h"

struct Viewer;

// Replaces every character by its normalised form, starting with the viewer's current map.
void CharMapFc(Viewer& viewer, FcRecord& record);

// Maps the text of one of the record's objects; returns how many bytes of text that has.
size_t CharMapObject(Viewer& viewer, FcRecord& record, const PackedObject& object, int depth = 0);
