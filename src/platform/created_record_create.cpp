// Creating a record file: an empty database under a temporary name, then put in place.
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>

#include "platform/created_record_file.h"
#include "platform/created_record_schema.h"
#include "platform/record_file_spec.h"
#include "platform/record_status.h"
#include "platform/sqlite_connection.h"

namespace platform {

namespace {

using created_record::Column;
using created_record::kApplicationId;
using created_record::kBusyMs;

// Builds an empty SQLite record file and puts it at its final path only once it is complete.
// CreateRecordFile parses the caller's specification into a layout, checks the target, reserves a
// temporary name in the same folder, has BuildEmptyFile fill it in one transaction, then renames
// or links it into place. A failure on the way leaves whatever stood at the target untouched.
// IsCreatedRecordFile works apart from this and recognises such a file by its first bytes.
constexpr char kSqliteHeader[] = "SQLite format 3";  // with its NUL, the first 16 bytes

// The tables and indexes of a layout: one column of sort keys per key.
QByteArray SchemaOf(const RecordLayout& layout) {
    QByteArray sql = "PRAGMA application_id = " + QByteArray::number(kApplicationId) +
                     ";"
                     "CREATE TABLE record_file (file_specification BLOB NOT NULL);"
                     "CREATE TABLE records (id INTEGER PRIMARY KEY AUTOINCREMENT, data BLOB NOT NULL";
    for (size_t k = 0; k < layout.keys.size(); ++k)
        sql += ", " + Column(int(k)) + " BLOB";
    sql += ");";
    for (size_t k = 0; k < layout.keys.size(); ++k) {
        QByteArray column = Column(int(k));
        // The id breaks ties, so records with equal keys come out in the order of their ids.
        sql += "CREATE INDEX records_" + column + " ON records (" + column + ", id);";
        if (!layout.keys[k].duplicates()) {
            // SQLite counts NULLs as distinct in a unique index, so only non-NULL sort keys are
            // kept from repeating.
            sql += "CREATE UNIQUE INDEX records_" + column + "_unique ON records (" + column + ");";
        }
    }
    return sql;
}

// A fresh file beside the target, made with the usual permissions (subject to the umask).
QString MakeTemporaryFile(const QString& realPath) {
    static std::atomic<int> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = QStringLiteral("%1.new-%2-%3").arg(realPath).arg(::getpid()).arg(counter++);
        // O_EXCL makes the open fail on a name already taken, so the file returned was created by
        // this call.
        int fd = ::open(QFile::encodeName(name).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        // Only a taken name is worth another try with the next counter value; a missing permission
        // or full disk would fail again.
        if (errno != EEXIST) break;
    }
    return {};
}

int16_t BuildEmptyFile(const QString& realPath, const RecordLayout& layout) {
    SqliteConnection db;
    if (db.open(realPath, SQLITE_OPEN_READWRITE, kBusyMs) != SQLITE_OK) return kStatusCreateIoError;
    if (db.exec("BEGIN") != SQLITE_OK || db.exec(SchemaOf(layout).constData()) != SQLITE_OK) {
        return kStatusCreateIoError;
    }
    SqliteConnection::Query insert(db, "INSERT INTO record_file (file_specification) VALUES (?1)");
    insert.bind(1, FileSpecOf(layout, 0, {}));
    if (insert.step() != SQLITE_DONE) return kStatusCreateIoError;
    return db.exec("COMMIT") == SQLITE_OK ? kStatusOk : kStatusCreateIoError;
}

}  // namespace

bool IsCreatedRecordFile(QByteArrayView head) {
    // Needs at least 16 bytes; a shorter or empty head gives false.
    return head.size() >= qsizetype(sizeof kSqliteHeader) &&
           head.first(sizeof kSqliteHeader) == QByteArrayView(kSqliteHeader, sizeof kSqliteHeader);
}

int16_t CreateRecordFile(const QString& realPath, QByteArrayView spec, bool overwrite) {
    RecordLayout layout;
    int16_t status = ParseFileSpec(spec, &layout);
    if (status != kStatusOk) return status;
    QFileInfo target(realPath);
    if (!target.dir().exists() || target.isDir()) return kStatusCreateIoError;
    // An early answer that spares the building; a file that appears after this check is caught by
    // the link below.
    if (!overwrite && target.exists()) return kStatusFileExists;

    QString temporary = MakeTemporaryFile(realPath);
    if (temporary.isEmpty()) return kStatusCreateIoError;
    status = BuildEmptyFile(temporary, layout);
    if (status == kStatusOk) {
        QByteArray from = QFile::encodeName(temporary), to = QFile::encodeName(realPath);
        // Without overwrite, a link fails when another creator was first; the file in place stays.
        if (overwrite) {
            // The rename replaces an existing target in one step, so its name never points to a
            // half-built file.
            if (::rename(from.constData(), to.constData()) != 0) status = kStatusCreateIoError;
        } else if (::link(from.constData(), to.constData()) != 0) {
            status = errno == EEXIST ? kStatusFileExists : kStatusCreateIoError;
            // Folders without hard links: check, then rename, the best they allow.
            if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) {
                status = QFileInfo::exists(realPath)                       ? kStatusFileExists
                         : ::rename(from.constData(), to.constData()) == 0 ? kStatusOk
                                                                           : kStatusCreateIoError;
            }
        }
    }
    // After a successful link the file has two names, and this drops the temporary one while the
    // data stays under the target. After a successful overwrite the rename has already used up the
    // temporary name.
    if (!overwrite || status != kStatusOk) QFile::remove(temporary);
    return status;
}

}  // namespace platform
