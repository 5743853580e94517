// Enciphering a table without ever leaving it half done: the work is done on a copy under a passing
// name, which takes the real one only when it is whole.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dbase/db_error.h"

// Tables are named by their path without extension.
class TableDraft {
public:
    struct FailedCopy {
        std::string source;
        std::string target;
    };

    // A draft that is to become `table`. Unless it is committed, its files go with the object.
    explicit TableDraft(std::string table);
    TableDraft(const TableDraft&) = delete;
    TableDraft& operator=(const TableDraft&) = delete;
    ~TableDraft();

    // Copies every file of another table, whatever its extension.
    std::optional<FailedCopy> CopyFrom(const std::string& source);
    // Copies the rows and memos of the table itself, which must be writable.
    DbError CopyOriginal();

    // Enciphers the `Phrase` of every row. `report` hears of each further tenth, in percent.
    DbError Encipher(const std::function<void(int percent)>& report);

    DbError Commit();

private:
    DbError FindUnchangedFile();
    bool AddCopy(const std::string& source, const std::string& extension);

    std::string table_;
    std::string draft_;
    std::vector<std::string> extensions_;  // Of the files copied so far.
    std::string unchanged_;  // The extension of the original's file that needs no replacing.
};
