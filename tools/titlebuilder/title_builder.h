// Writes title files for the tests, the benchmarks and the demo.
//
//   TitleBuilder title({.lz = true, .phrases = true, .index = true});
//   const FontId bold = title.AddFont({.points = 14, .bold = true});
//   title.AddTopic("Nurse", "075").Heading(Paragraph("Nurse", bold)).Add("Cares for patients.");
//   title.AddTopic("Contents", "top").Add(Paragraph("See ").Jump("075", "Nurse"));
//   title.Write(path);
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "titlebuilder/font_file.h"
#include "titlebuilder/keyword_list.h"
#include "titlebuilder/paragraph.h"
#include "titlebuilder/table.h"
#include "titlebuilder/topic.h"

namespace titlebuilder {

struct TitleOptions {
    bool lz = false;                          // Compress the topic blocks.
    bool phrases = false;                     // Replace the most frequent words by tokens.
    bool index = false;                       // Give the text of both regions a full-text index.
    bool stemmed = false;                     // Index words by their stems.
    std::vector<std::string> stopWords = {};  // Left out of the index and of queries.
    Font defaultFont = {};                    // kDefaultFont
};

class TitleBuilder {
public:
    explicit TitleBuilder(TitleOptions options = {});

    // Topics are numbered from 0 as they are added. The reference stays valid.
    Topic& AddTopic(std::string_view title, std::string_view context = {});
    int32_t TopicCount() const { return static_cast<int32_t>(topics_.size()); }

    // Without this call the title names no contents topic, and topic 0 serves.
    void SetContents(int32_t topic) { contents_ = topic; }

    FontId AddFont(const Font& font) { return fonts_.Add(font); }
    FontId AddFont(std::string_view face, const FontRecord& format) {
        return fonts_.Add(face, format);
    }
    void AddStyle(const FontStyle& style) { fonts_.AddStyle(style); }

    void AddKeywordList(const KeywordList& list) { keywordLists_.push_back(list); }
    void AddSystemRecord(uint16_t tag, ByteSpan data);

    // Stores an internal file: baggage, a picture, or a stand-in for one that would be generated.
    void AddFile(std::string_view name, ByteSpan bytes);

    // Leaves out an internal file that would be generated.
    void OmitFile(std::string_view name);

    // Creates or overwrites the file, and tells where each topic lies in it. Throws
    // std::runtime_error when the description does not fit the format or the file cannot be
    // written.
    std::vector<TopicPlace> Write(const std::string& path) const;

private:
    Bytes EncodeSystemFile(const std::vector<TopicPlace>& places) const;

    TitleOptions options_;
    std::deque<Topic> topics_;
    int32_t contents_ = -1;
    FontFile fonts_;
    std::vector<KeywordList> keywordLists_;
    ByteWriter systemRecords_;
    std::map<std::string, Bytes> files_;
    std::set<std::string> omitted_;
};

}  // namespace titlebuilder
