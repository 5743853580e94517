#include "support/occupation_title.h"

#include "titlebuilder/title_builder.h"

void WriteOccupationTitle(const std::string& path, const std::vector<Occupation>& occupations) {
    titlebuilder::TitleBuilder title({.lz = true, .phrases = true, .index = true});
    for (const auto& [number, heading, description] : occupations) {
        // The topic number keeps the context strings of one occupation's topics apart.
        const std::string context =
            std::to_string(number) + "_" + std::to_string(title.TopicCount());
        title.AddTopic(heading, context).Heading(heading).Add(description);
    }
    title.Write(path);
}
