/*
 * Writes a described title to a scratch folder, lets the test change its bytes, and opens it
 * read-only.
 */
#include "support/test_title.h"

#include <stdexcept>

namespace {

std::vector<titlebuilder::TopicPlace> WriteTitle(const titlebuilder::TitleBuilder& builder,
                                                 const std::string& path,
                                                 const TitleDamage& damage) {
    std::vector<titlebuilder::TopicPlace> places = builder.Write(path);
    // An empty function leaves the file as it was written. The places returned are those from
    // before the damage.
    if (damage) {
        Bytes file = ReadWholeFile(path);
        damage(file, places);
        WriteWholeFile(path, file);
    }
    return places;
}

}  // namespace

// Members are initialised in the order of their declaration, so the folder exists before the path,
// and the file is written before it is opened.
TestTitle::TestTitle(const titlebuilder::TitleBuilder& builder, const TitleDamage& damage)
    : path_(folder_.File("TEST.T14")),
      places_(WriteTitle(builder, path_, damage)),
      title_(TitleOpen(path_, nullptr, 0, /*readOnly=*/true)) {
    if (!title_) throw std::runtime_error("the title does not open: " + path_);
}
