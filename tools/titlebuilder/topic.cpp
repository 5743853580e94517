#include "titlebuilder/topic.h"

#include <utility>

namespace titlebuilder {

Topic& Topic::Add(Object object) {
    body.push_back(std::move(object));
    return *this;
}

Topic& Topic::Heading(Object object) {
    heading.push_back(std::move(object));
    return *this;
}

Topic& Topic::Anchor(std::string_view anchorContext) {
    anchors.push_back({std::string(anchorContext), body.size()});
    return *this;
}

Topic& Topic::HeaderValues(int32_t first, int32_t second) {
    value1 = first;
    value2 = second;
    return *this;
}

}  // namespace titlebuilder
