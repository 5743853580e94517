/*
 * Builds a full-text index in SQLite and queries it through one prepared statement that is kept
 * for reuse. Each SQLite handle has an owner that releases it, and failures become exceptions with
 * the database's own message.
 */
#include <sqlite3.h>

#include <stdexcept>

#include "support/fts5_index.h"

// SQLite refuses to close a database with open statements. The kept statement is declared after
// the database and is therefore finalised first.
void Fts5Index::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void Fts5Index::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Fts5Index::Fts5Index(const std::string& path, const std::vector<std::string>& documents) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(path.c_str(), &database);
    // Owned before the check, since a failed open can still leave a handle that holds the message
    // and must be closed.
    database_.reset(database);
    Check(opened == SQLITE_OK);

    // At its best for reading: no file locks between queries, and a cache that holds everything.
    Execute(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = OFF; PRAGMA cache_size = -65536");
    // One transaction around all inserts spares a commit for each document.
    Execute("CREATE VIRTUAL TABLE documents USING fts5(text, content = '', columnsize = 0); BEGIN");
    const Statement insert = Prepare("INSERT INTO documents(rowid, text) VALUES (?, ?)");
    for (size_t row = 0; row < documents.size(); ++row) {
        sqlite3_bind_int64(insert.get(), 1, static_cast<sqlite3_int64>(row));
        sqlite3_bind_text(insert.get(), 2, documents[row].c_str(), -1, SQLITE_STATIC);
        Check(sqlite3_step(insert.get()) == SQLITE_DONE);
        sqlite3_reset(insert.get());
    }
    // VACUUM cannot run inside a transaction, so the commit has to come first.
    Execute("COMMIT; INSERT INTO documents(documents) VALUES ('optimize'); VACUUM");
    match_ = Prepare("SELECT rowid FROM documents WHERE documents MATCH ?");
}

std::vector<int32_t> Fts5Index::Match(const std::string& query) {
    // A statement that has been stepped takes no new binding until it is reset.
    sqlite3_reset(match_.get());
    sqlite3_bind_text(match_.get(), 1, query.c_str(), -1, SQLITE_TRANSIENT);
    std::vector<int32_t> rows;
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(match_.get())) == SQLITE_ROW)
        rows.push_back(sqlite3_column_int(match_.get(), 0));
    Check(stepped == SQLITE_DONE);
    return rows;
}

void Fts5Index::Check(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(sqlite3_errmsg(database_.get()));
}

void Fts5Index::Execute(const char* sql) {
    Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

Fts5Index::Statement Fts5Index::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    return Statement(statement);
}
