/*
 * Builds five titles from the sample data and writes each to its own file. Descriptions makes the
 * main pane's title, WriteCompanion the one that accompanies it, and the rest hold the glossary,
 * the help and the text for searching. Topics find each other by context string: an occupation's
 * is its number, an industry's or glossary entry's comes from ContextOf. A link and its topic have
 * to derive the context in the same way, across titles too.
 */
#include "titles.h"

#include <algorithm>

#include "engine/common/hash.h"
#include "painter.h"
#include "styled_title.h"

using namespace titlebuilder;

namespace {

// The companion pane follows the main one by context string, so their titles share these.
constexpr char kContentsContext[] = "CONTENTS";
constexpr char kIndustriesContext[] = "INDUSTRY";

constexpr uint32_t kPaneColour = 0xFFFFE1;
constexpr int kLargePicture = 56;
constexpr int kSmallPicture = 36;

// Produces the form that StyledTitle::AppendMarked parses. It splits at the first blank, so
// `context` must not contain one; ContextOf ensures this by turning blanks into underscores.
std::string LinkTo(const std::string& context, const std::string& words) {
    return "<" + context + " " + words + ">";
}

std::string LinkToIndustry(const std::string& name) { return LinkTo(ContextOf(name), name); }

// Sorts its own copy, so the sample data keeps its order. Records of the same name stay in the
// order of the file.
Records SortedByName(Records records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.name < b.name; });
    return records;
}

// The title that the main pane shows: lists, then a description of each occupation.
class Descriptions {
public:
    explicit Descriptions(const SampleData& data) : data_(data) {
        AddProfessionList();
        AddIndustryList();
        for (const Record& industry : data.industries) AddIndustry(industry);
    }

    void Write(const std::string& path) const { title_.Write(path); }

private:
    void AddProfessionList() {
        Topic& topic = title_.AddPage("Professions from A to Z", kContentsContext);
        for (const Record& job : SortedByName(data_.occupations)) {
            // The number is the context that AddOccupation gives to the occupation's page.
            const std::string link = LinkTo(job.Get("number"), job.name);
            topic.Add(title_.Body(link + "\t" + job.Get("industry")).TabAt(330).Spacing(4, 0));
        }
    }

    void AddIndustryList() {
        Table table = Table::Relative({{.width = 16000}, {.width = 16000}});
        int count = 0;
        for (const Record& industry : data_.industries) {
            Variant picture = PaintPicture(industry.All("paint"), kSmallPicture, kPaneColour);
            // The hotspot covers the whole picture and takes the hash of the context that the link
            // beside it uses, so both lead to the same page.
            picture.Hotspot({0, 0, kSmallPicture, kSmallPicture}, HotspotCommand::kJump,
                            HashName(ContextOf(industry.name)), /*twin=*/true);
            // A named variable, because AppendMarked extends an existing paragraph by reference.
            Paragraph cell = title_.Body().Inline(Store(picture));
            // Industries alternate between the columns: the first goes left, the second right, the
            // third left again.
            table.Cell(count++ % 2,
                       title_.AppendMarked(cell, "  " + LinkToIndustry(industry.name)));
        }
        title_.AddPage("Industries", kIndustriesContext).Add(table);
    }

    void AddIndustry(const Record& industry) {
        // Stored once and shared by the industry's page and the pages of all its occupations.
        const Object picture =
            Store(PaintPicture(industry.All("paint"), kLargePicture, kPaneColour));
        Topic& topic = title_.AddPage(industry.name, ContextOf(industry.name));
        topic.Add(Illustrated(picture, industry.Get("about")));
        for (const Record& job : SortedByName(data_.occupations)) {
            // An occupation gets its page only through this loop, so its "industry" has to match
            // the name of an industry record exactly.
            if (job.Get("industry") != industry.name) continue;
            topic.Add(title_.Bullet(LinkTo(job.Get("number"), job.name)));
            // This adds a topic while `topic` is still in use, so references returned by AddPage
            // have to stay valid when more topics are added.
            AddOccupation(job, picture);
        }
    }

    void AddOccupation(const Record& job, const Object& picture) {
        Topic& topic = title_.AddPage(job.name, job.Get("number"));
        topic.Add(Illustrated(picture, job.Get("about"))).Add(title_.Subheading("Typical tasks"));
        for (const std::string& task : job.All("task")) topic.Add(title_.Bullet(task));
    }

    Table Illustrated(const Object& picture, const std::string& marked) const {
        return Table::Relative({{.width = 5200}, {.width = 27000}})
            .Cell(0, title_.Body().Inline(picture))
            .Cell(1, title_.Body(marked));
    }

    // Numbers the pictures from 1 upwards; each call stores a new one, so a picture to be shared
    // has to be kept by the caller.
    Object Store(const Variant& picture) { return StorePicture(title_, ++pictures_, {picture}); }

    // Only a reference: the sample data has to outlive this object.
    const SampleData& data_;
    StyledTitle title_;
    int16_t pictures_ = 0;
};

// A popup is as wide as its text, so blanks make the right margin.
void AddGlossary(StyledTitle& title, const Records& glossary) {
    for (const Record& entry : glossary) {
        // The context matches what AppendMarked makes of {words}, so the words in braces have to
        // be the entry's name, apart from case and punctuation.
        title.AddTopic(entry.name, ContextOf(entry.name))
            .Add(title.Subheading(entry.name).Spacing(6, 0))
            .Add(title.Body(entry.Get("text") + "\xA0\xA0\xA0").Spacing(4, 10));
    }
}

// Has a topic for each context of the main title: the two lists, every industry and every
// occupation. A new kind of page there needs a counterpart here.
void WriteCompanion(const SampleData& data, const std::string& path) {
    StyledTitle title;
    title.AddTopic("Welcome", kContentsContext)
        .Add(title.Subheading("What do people do all day?"))
        .Add(title.Body("Choose a profession below, browse by " +
                        LinkTo(kIndustriesContext, "industry") +
                        ", or click Search to look for a word in every description."));
    title.AddTopic("Industries", kIndustriesContext)
        .Add(title.Subheading("Browse by industry"))
        .Add(title.Body("Click a picture or a name to see the occupations of that field."));
    for (const Record& industry : data.industries) {
        title.AddTopic(industry.name, ContextOf(industry.name))
            .Add(title.Subheading("One of " + std::to_string(data.industries.size()) + " fields"))
            .Add(title.Body("Choose an occupation below, or see " +
                            LinkTo(kIndustriesContext, "all industries") + "."));
    }
    for (const Record& job : data.occupations) {
        // The link in the first fact uses the industry's name, from which the industry topics
        // above take their context.
        title.AddTopic(job.name, job.Get("number"))
            .Add(title.Fact("Industry", LinkToIndustry(job.Get("industry"))))
            .Add(title.Fact("Training", job.Get("training")))
            .Add(title.Fact("Setting", job.Get("setting")));
    }
    // This pane looks for its popups in its own title.
    AddGlossary(title, data.glossary);
    title.Write(path);
}

// The same topics that end the companion title, here in a title of their own.
void WriteGlossary(const SampleData& data, const std::string& path) {
    StyledTitle title;
    AddGlossary(title, data.glossary);
    title.Write(path);
}

void WriteHelp(const SampleData& data, const std::string& path) {
    StyledTitle title;
    for (const Record& page : data.help) {
        // The context comes from the page's "name" line and is not passed through ContextOf.
        Topic& topic = title.AddPage(page.name, page.Get("name"));
        // Values are collected by key, so all texts come before all items, even if the sample data
        // mixes them.
        for (const std::string& text : page.All("text")) topic.Add(title.Body(text));
        for (const std::string& item : page.All("item")) topic.Add(title.Bullet(item));
    }
    title.Write(path);
}

// Never shown: a search only needs each occupation's name, number and words.
void WriteJobTitles(const SampleData& data, const std::string& path) {
    StyledTitle title;
    for (const Record& job : data.occupations) {
        // The number is also the occupation's context in the main and companion titles, so it
        // identifies the same occupation in all three.
        Topic& topic = title.AddPage(job.name, job.Get("number"));
        topic.Add(title.Body(job.Get("about"))).Add(job.Get("industry"));
        for (const std::string& task : job.All("task")) topic.Add(title.Body(task));
    }
    title.Write(path);
}

}  // namespace

// The titles are independent of each other, but an exception leaves the ones already written in
// place. The last file takes its name from kJobTitlesName, which the phrase tables also store as
// the title to search.
void WriteTitles(const SampleData& data, const std::string& folder) {
    Descriptions(data).Write(folder + "DOTDAT01.T14");
    WriteCompanion(data, folder + "DOTDAT02.T14");
    WriteGlossary(data, folder + "DOTDAT03.T14");
    WriteHelp(data, folder + "DOTDAT04.T14");
    WriteJobTitles(data, folder + kJobTitlesName + ".T14");
}
