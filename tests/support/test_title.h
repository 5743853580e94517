// A title that a test has described, written to a temporary folder and opened.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/title/title.h"
#include "support/temp_dir.h"
#include "titlebuilder/title_builder.h"

// Changes the bytes of a title after it is written and before it is opened.
using TitleDamage =
    std::function<void(Bytes& file, const std::vector<titlebuilder::TopicPlace>& places)>;

class TestTitle {
public:
    // Throws when the title cannot be written or does not open.
    explicit TestTitle(const titlebuilder::TitleBuilder& builder, const TitleDamage& damage = {});

    TitleRecord* Get() const { return title_.get(); }
    const std::string& Path() const { return path_; }
    const titlebuilder::TopicPlace& Place(size_t topic) const { return places_.at(topic); }

private:
    TempDir folder_;
    std::string path_;
    std::vector<titlebuilder::TopicPlace> places_;
    TitlePtr title_;
};
