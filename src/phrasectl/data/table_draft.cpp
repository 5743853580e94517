#include "phrasectl/data/table_draft.h"

#include <windows.h>

#include <algorithm>
#include <memory>

#include "dbase/db_table.h"
#include "engine/common/ascii.h"
#include "engine/common/folder_name.h"
#include "phrasectl/data/cipher.h"
#include "phrasectl/data/field_text.h"
#include "phrasectl/data/files.h"

namespace {

constexpr char kMemosExtension[] = ".dbt";
constexpr char kPhraseField[] = "Phrase";

struct SearchCloser {
    void operator()(HANDLE search) const { FindClose(search); }
};

// Of the files that are named `path` and one extension.
std::vector<std::string> ExtensionsOf(const std::string& path) {
    const std::string stem = path.substr(FileNameStart(path));
    WIN32_FIND_DATAA found;
    const HANDLE handle = FindFirstFileA((path + ".*").c_str(), &found);
    if (handle == INVALID_HANDLE_VALUE) return {};
    const std::unique_ptr<void, SearchCloser> search(handle);

    std::vector<std::string> extensions;
    do {
        const std::string name = found.cFileName;
        const bool isFile = !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
        if (isFile && name.rfind('.') == stem.size())
            extensions.push_back(name.substr(stem.size()));
    } while (FindNextFileA(handle, &found));
    return extensions;
}

bool EncipherPhrase(DbCursor& row, const DbField& phrase) {
    std::string text = row.Text(phrase);
    const std::string enciphered = PhraseCipherEncode(UpToNul(text));
    return enciphered.empty() ||
           row.SetText(phrase, text.replace(0, enciphered.size(), enciphered));
}

}  // namespace

TableDraft::TableDraft(std::string table)
    : table_(std::move(table)), draft_(table_ + WorkInProgressSuffix()) {}

TableDraft::~TableDraft() {
    for (const std::string& extension : extensions_) DeleteFileA((draft_ + extension).c_str());
}

std::optional<TableDraft::FailedCopy> TableDraft::CopyFrom(const std::string& source) {
    for (const std::string& extension : ExtensionsOf(source))
        if (!AddCopy(source, extension)) return FailedCopy{source + extension, table_ + extension};
    return std::nullopt;
}

// An enciphered memo is as long as the plain one and stays in its place, so only one of the two
// files changes. Replacing just that one is a single step, which cannot half succeed.
DbError TableDraft::FindUnchangedFile() {
    DbTable table;
    const DbError error = table.Open(table_, DbAccess::kReadWrite);
    if (error != DbError::kNone) return error;
    const DbField* phrase = table.Field(kPhraseField);
    if (!phrase) return DbError::kUnknownField;
    unchanged_ = phrase->IsMemo() ? kTableExtension : kMemosExtension;
    return DbError::kNone;
}

DbError TableDraft::CopyOriginal() {
    if (const DbError error = FindUnchangedFile(); error != DbError::kNone) return error;
    for (const char* extension : {kMemosExtension, kTableExtension})
        if (FileExists(table_ + extension) && !AddCopy(table_, extension))
            return DbError::kWriteFailed;
    return DbError::kNone;
}

bool TableDraft::AddCopy(const std::string& source, const std::string& extension) {
    extensions_.push_back(extension);
    const std::string copy = draft_ + extension;
    // A table that was installed from a disc is read-only, and its copy would be too.
    return CopyFileA((source + extension).c_str(), copy.c_str(), FALSE) &&
           SetFileAttributesA(copy.c_str(), FILE_ATTRIBUTE_NORMAL);
}

DbError TableDraft::Encipher(const std::function<void(int percent)>& report) {
    DbTable table;
    const DbError error = table.Open(draft_, DbAccess::kReadWrite);
    if (error != DbError::kNone) return error;
    const DbField* phrase = table.Field(kPhraseField);
    if (!phrase) return DbError::kUnknownField;

    DbCursor rows(table);
    int reported = 0;
    for (uint64_t done = 1; rows.Next() && EncipherPhrase(rows, *phrase); ++done) {
        const int percent = static_cast<int>(done * 10 / table.RowCount()) * 10;
        if (percent != std::exchange(reported, percent)) report(percent);
    }
    return rows.Error();
}

// The rows go last, because they are the sign that a new table exists.
DbError TableDraft::Commit() {
    std::ranges::partition(extensions_, [](const std::string& extension) {
        return !EqualsIgnoringCase(extension, kTableExtension);
    });
    for (const std::string& extension : extensions_) {
        const std::string copy = draft_ + extension;
        if (extension == unchanged_)
            DeleteFileA(copy.c_str());
        else if (!MoveIntoPlace(copy, table_ + extension))
            return DbError::kWriteFailed;
    }
    return DbError::kNone;
}
