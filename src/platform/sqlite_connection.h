// A small owner of one SQLite connection and its prepared statements, for the created record
// files. A statement is prepared once per text and reset after each use.
#pragma once

#include <sqlite3.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <map>

namespace platform {

class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // SQLite's result code; the connection waits up to busyMs for another's lock.
    int open(const QString& realPath, int flags, int busyMs);
    // Runs statements without results; SQLite's result code.
    int exec(const char* sql);
    sqlite3* handle() const { return db_; }

    // One use of a cached statement: bind, then step through the rows; reset when it ends.
    class Query {
    public:
        Query(SqliteConnection& connection, const QByteArray& sql);
        ~Query();
        Query(const Query&) = delete;
        Query& operator=(const Query&) = delete;
        bool prepared() const { return statement_ != nullptr; }
        void bind(int index, QByteArrayView blob);  // an empty view binds NULL
        void bind(int index, sqlite3_int64 value);
        // SQLITE_ROW, SQLITE_DONE or an error code.
        int step();
        sqlite3_int64 integer(int column) const;
        QByteArray blob(int column) const;
        int error() const { return error_; }

    private:
        sqlite3_stmt* statement_ = nullptr;
        int error_ = SQLITE_OK;
    };

private:
    sqlite3* db_ = nullptr;
    std::map<QByteArray, sqlite3_stmt*> statements_;
};

}  // namespace platform
