/*
 * Keeps one SQLite handle and a map from SQL text to prepared statement. A Query borrows its
 * statement from that map, or prepares and stores it on first use, and hands it back reset. The
 * connection must therefore outlive its queries, and two live queries with the same text would
 * share one cursor.
 */
#include "platform/sqlite_connection.h"

namespace platform {

SqliteConnection::~SqliteConnection() {
    // sqlite3_close refuses a connection that still has statements, so they are finalized first.
    for (auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    if (db_) sqlite3_close(db_);
}

int SqliteConnection::open(const QString& realPath, int flags, int busyMs) {
    int result = sqlite3_open_v2(realPath.toUtf8().constData(), &db_, flags, nullptr);
    if (result == SQLITE_OK) sqlite3_busy_timeout(db_, busyMs);
    return result;
}

int SqliteConnection::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

SqliteConnection::Query::Query(SqliteConnection& connection, const QByteArray& sql) {
    auto it = connection.statements_.find(sql);
    if (it != connection.statements_.end()) {
        statement_ = it->second;
        return;
    }
    error_ = sqlite3_prepare_v2(connection.db_, sql.constData(), int(sql.size()), &statement_, nullptr);
    if (error_ == SQLITE_OK) {
        connection.statements_.emplace(sql, statement_);
    } else {
        // A failed statement is not cached, so the next Query with this text prepares it again.
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

SqliteConnection::Query::~Query() {
    if (!statement_) return;
    // The reset ends the statement's hold on the database, and clearing keeps old values out of
    // the next use.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

void SqliteConnection::Query::bind(int index, QByteArrayView blob) {
    if (!statement_) return;
    if (blob.isEmpty()) {
        sqlite3_bind_null(statement_, index);
    } else {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may end after this call.
        sqlite3_bind_blob64(statement_, index, blob.data(), sqlite3_uint64(blob.size()), SQLITE_TRANSIENT);
    }
}

void SqliteConnection::Query::bind(int index, sqlite3_int64 value) {
    if (statement_) sqlite3_bind_int64(statement_, index, value);
}

int SqliteConnection::Query::step() {
    if (!statement_) return error_;
    int result = sqlite3_step(statement_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) error_ = result;
    return result;
}

sqlite3_int64 SqliteConnection::Query::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

QByteArray SqliteConnection::Query::blob(int column) const {
    const void* data = sqlite3_column_blob(statement_, column);
    int size = sqlite3_column_bytes(statement_, column);
    // Copied because SQLite's pointer lasts only until the next step or reset.
    return data ? QByteArray(static_cast<const char*>(data), size) : QByteArray();
}

}  // namespace platform
