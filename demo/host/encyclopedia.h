// How a host uses Vocapane32.DLL.
#pragma once

#include <vocapane.h>

#include <stdexcept>
#include <string>
#include <vector>

class Encyclopedia {
public:
    // `folder` ends with a backslash. Throws std::runtime_error when the titles are not there.
    Encyclopedia(HWND owner, const std::string& folder) {
        if (!DOTInitialize(owner, CString(folder.c_str())))
            throw std::runtime_error("The encyclopedia cannot be started.");
    }
    ~Encyclopedia() { DOTCleanup(); }
    Encyclopedia(const Encyclopedia&) = delete;

    void Show() { DOTDialogModeless(); }

    // The occupations whose descriptions have all the words of `query`.
    std::vector<DOTSearchResult> Search(const std::string& query) {
        const int count = DOTFreeSearch(CString(query.c_str()), TRUE);
        std::vector<DOTSearchResult> matches(count);
        DOTSearchResults buffer{count, matches.data()};
        if (count > 0) DOTFetchSearchResults(&buffer);
        // Pages that only list occupations have no number.
        std::erase_if(matches, [](const DOTSearchResult& match) { return match.number == 0; });
        return matches;
    }
};
