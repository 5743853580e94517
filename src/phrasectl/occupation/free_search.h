// Searches a title whose topics describe occupations: a topic's title is the job title, and its
// context string begins with the occupation number.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "viewer/tidewell/viewer_group.h"

// All empty for a topic that cannot be read.
struct CFreeSearchResult {
    std::string heading;  // The topic's title.
    std::string data;     // Its context string.
    int32_t number = 0;
};

class CTWFreeSearch {
public:
    // Of one query; a search word by word runs several.
    static constexpr int kMaxResults = 500;

    // Closes the title that was open. `path` may lack the extension.
    bool Open(const std::string& path);
    void Close();

    // Returns the number of results. With none, or with a query that the engine rejects, those of
    // the previous search stay. `perWord` looks each word up alone and lists every occupation once,
    // the best fitting first.
    //
    // Lets messages through, whose handlers must leave this object alone.
    int Search(const std::string& query, bool allWords, bool perWord);

    // Reads the results of the last single query from the title; Search has done so already.
    void FetchSearchResults();

    // Empty or 0 for an index out of range.
    std::string GetHeading(int index) const { return ResultAt(index).heading; }
    std::string GetData(int index) const { return ResultAt(index).data; }
    int32_t GetNum(int index) const { return ResultAt(index).number; }

private:
    int SearchOnce(const std::string& query, bool allWords);
    int SearchPerWord(const std::string& query, bool allWords);
    const CFreeSearchResult& ResultAt(int index) const;

    std::shared_ptr<TitleRecord> title_;
    ViewerGroupPtr group_;  // Refers to the title, and so must go first.
    std::vector<CFreeSearchResult> results_;
};
