// A seeded sweep that shows damaged copies of a title. It passes by not crashing and not hanging.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "titlebuilder/title_builder.h"
#include "viewer/records/viewer.h"

// Does something more with a damaged region, which is laid out and may be scrolled.
using RegionExercise = std::function<void(Viewer& viewer, std::mt19937& random)>;

// Each round changes a few bytes of the written title, which should be uncompressed. Every region
// that can still be reached is then laid out at some size and zoom, painted, scrolled and handed to
// `exercise`. Call it from a file named *sweep_test.cpp, for `./dev fuzz` to run it for longer.
void SweepMutatedTitles(const titlebuilder::TitleBuilder& title, uint32_t rounds,
                        const RegionExercise& exercise = {});
