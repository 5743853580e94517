// An open title that closes when its last user lets go.
#pragma once

#include <memory>

struct TitleRecord;

// Shared, because the host may clean up while a search result is still being read.
using SharedTitle = std::shared_ptr<TitleRecord>;
