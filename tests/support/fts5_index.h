// SQLite's FTS5, as an outside referee for our search and a yardstick for its speed. Native only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Every call throws on failure.
class Fts5Index {
public:
    // Creates a database at `path` that holds only the index, with word positions, merged into one
    // tree. Each document's row id is its place in `documents`.
    Fts5Index(const std::string& path, const std::vector<std::string>& documents);

    // The matching row ids, ascending. The query is in FTS5's own language.
    std::vector<int32_t> Match(const std::string& query);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void Check(bool succeeded) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);

    std::unique_ptr<sqlite3, Closer> database_;
    Statement match_;
};
