#include "support/test_title.h"

#include <stdexcept>

TestTitle::TestTitle(const titlebuilder::TitleBuilder& builder)
    : path_(folder_.File("TEST.T14")),
      places_(builder.Write(path_)),
      title_(TitleOpen(path_, nullptr, 0, /*readOnly=*/true)) {
    if (!title_) throw std::runtime_error("the title does not open: " + path_);
}
