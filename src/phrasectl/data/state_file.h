// The files in the temporary folder that keep each context's CStickyMenuData between runs.
#pragma once

#include <string>
#include <string_view>

#include "phrasectl/data/sticky_menu_data.h"

class PhraseStateFile {
public:
    // Without a stub, or for a context below 1, there is no file and both operations fail.
    PhraseStateFile(std::string_view stub, int32_t context);

    const std::string& Path() const { return path_; }

    // False, with `data` unchanged, when the file is missing or damaged.
    bool Load(CStickyMenuData& data) const;
    // A failure leaves the old file.
    bool Save(const CStickyMenuData& data) const;

private:
    std::string path_;
};
