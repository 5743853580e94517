#include "engine/fts/breakers/stop_list_text.h"

#include <algorithm>

#include "engine/fts/common/table_file.h"

namespace {

Status FtsStopWordCallback(std::string_view, std::string_view key, int32_t, void* list) {
    return FtsAddStopWord(*static_cast<StopList*>(list), key);
}

}  // namespace

Status FtsLoadStopListText(StopList* list, std::string_view path, Breaker breaker,
                           const CharTable* charTable) {
    if (!list || path.empty() || !breaker) return kFtsBadArgument;
    const FtsFilePtr file =
        FtsFileOpen(nullptr, path, {}, FtsFileKind::kPlain, /*write=*/false, nullptr);
    if (!file) return kFtsFileNotFound;
    const auto content = FtsReadBytes(*file, 0, FtsFileSize(file.get()), nullptr);
    if (!content) return kFtsReadFailed;

    BreakContext context;
    BreakRequest request{
        .context = &context, .user = list, .callback = FtsStopWordCallback, .charTable = charTable};
    const std::string_view text = AsText(*content);
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find_first_of("\r\n", start), text.size());
        if (end == start) continue;
        request.text = text.substr(start, end - start);
        if (const Status status = BreakWholeText(breaker, request)) return status;
    }
    return kOk;
}
