#include "platform/created_record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>

#include "platform/record_file_spec.h"
#include "platform/record_status.h"
#include "platform/sqlite_connection.h"

namespace platform {

namespace {

constexpr char kSqliteHeader[] = "SQLite format 3";  // with its NUL, the first 16 bytes
constexpr int kApplicationId = 0x5A52454B;           // marks our record files among databases
constexpr int kBusyMs = 10000;
constexpr sqlite3_int64 kLastPosition = 0xFFFFFFFE;  // all bits set means no position

QByteArray Column(int key) {
    return "k" + QByteArray::number(key);
}

int16_t StatusOf(int sqliteResult) {
    switch (sqliteResult & 0xFF) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return kStatusOk;
        case SQLITE_CONSTRAINT:
            return kStatusDuplicateKey;
        case SQLITE_READONLY:
            return kStatusAccessDenied;
        case SQLITE_NOTADB:
            return kStatusNotRecordFile;
        default:
            return kStatusIoError;
    }
}

QByteArray SchemaOf(const RecordLayout& layout) {
    QByteArray sql = "PRAGMA application_id = " + QByteArray::number(kApplicationId) +
                     ";"
                     "CREATE TABLE record_file (spec BLOB NOT NULL);"
                     "CREATE TABLE records (id INTEGER PRIMARY KEY AUTOINCREMENT, data BLOB NOT NULL";
    for (size_t k = 0; k < layout.keys.size(); ++k)
        sql += ", " + Column(int(k)) + " BLOB";
    sql += ");";
    for (size_t k = 0; k < layout.keys.size(); ++k) {
        QByteArray column = Column(int(k));
        sql += "CREATE INDEX records_" + column + " ON records (" + column + ", id);";
        if (!layout.keys[k].duplicates()) {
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
        int fd = ::open(QFile::encodeName(name).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST) break;
    }
    return {};
}

class CreatedRecordFile : public RecordSource {
public:
    explicit CreatedRecordFile(bool readOnly) : readOnly_(readOnly) {}

    int16_t open(const QString& realPath) {
        int flags = readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
        if (db_.open(realPath, flags, kBusyMs) != SQLITE_OK) return kStatusIoError;
        SqliteConnection::Query id(db_, "PRAGMA application_id");
        int result = id.step();
        if (result != SQLITE_ROW)
            return StatusOf(result) == kStatusIoError ? kStatusIoError : kStatusNotRecordFile;
        if (id.integer(0) != kApplicationId) return kStatusNotRecordFile;
        SqliteConnection::Query spec(db_, "SELECT spec FROM record_file");
        result = spec.step();
        if (result != SQLITE_ROW)
            return StatusOf(result) == kStatusIoError ? kStatusIoError : kStatusNotRecordFile;
        return ParseFileSpec(spec.blob(0), &layout_) == kStatusOk ? kStatusOk : kStatusNotRecordFile;
    }

    const RecordLayout& layout() const override { return layout_; }
    bool writable() const override { return !readOnly_; }

    int16_t counts(uint32_t* records, std::vector<uint32_t>* distinct) override {
        QByteArray sql = "SELECT count(*)";
        for (size_t k = 0; k < layout_.keys.size(); ++k)
            sql += ", count(DISTINCT " + Column(int(k)) + ")";
        SqliteConnection::Query query(db_, sql + " FROM records");
        if (query.step() != SQLITE_ROW) return StatusOf(query.error());
        *records = uint32_t(query.integer(0));
        distinct->clear();
        for (size_t k = 0; k < layout_.keys.size(); ++k)
            distinct->push_back(uint32_t(query.integer(int(k) + 1)));
        return kStatusOk;
    }

    int16_t seek(int key, KeySeek how, QByteArrayView sortKey, FoundRecord* out) override {
        QByteArray c = Column(key);
        QByteArray ascending = " ORDER BY " + c + ", id LIMIT 1";
        QByteArray descending = " ORDER BY " + c + " DESC, id DESC LIMIT 1";
        QByteArray where;
        switch (how) {
            case KeySeek::Equal:
                where = c + " = ?1" + ascending;
                break;
            case KeySeek::GreaterOrEqual:
                where = c + " >= ?1" + ascending;
                break;
            case KeySeek::Greater:
                where = c + " > ?1" + ascending;
                break;
            case KeySeek::Less:
                where = c + " < ?1" + descending;
                break;
            case KeySeek::LessOrEqual:
                where = c + " <= ?1" + descending;
                break;
            case KeySeek::First:
                where = c + " IS NOT NULL" + ascending;
                break;
            case KeySeek::Last:
                where = c + " IS NOT NULL" + descending;
                break;
        }
        SqliteConnection::Query query(db_, "SELECT id, data FROM records WHERE " + where);
        if (how != KeySeek::First && how != KeySeek::Last) query.bind(1, sortKey);
        return fetch(query, how == KeySeek::Equal ? kStatusKeyNotFound : kStatusEndOfFile, out);
    }

    int16_t adjacent(int key, const FoundRecord& anchor, bool forward, FoundRecord* out) override {
        const RecordKey& k = layout_.keys[size_t(key)];
        if (!RecordInKey(k, anchor.data)) return kStatusInvalidPositioning;
        QByteArray c = Column(key);
        QByteArray sql = "SELECT id, data FROM records WHERE (" + c + ", id) " + (forward ? ">" : "<") +
                         " (?1, ?2) ORDER BY " + c + (forward ? ", id" : " DESC, id DESC") + " LIMIT 1";
        SqliteConnection::Query query(db_, sql);
        query.bind(1, SortKeyOfRecord(k, anchor.data, collating()));
        query.bind(2, sqlite3_int64(anchor.position));
        return fetch(query, kStatusEndOfFile, out);
    }

    int16_t step(StepTo how, uint32_t anchor, FoundRecord* out) override {
        static const char* const kSql[] = {
            "SELECT id, data FROM records ORDER BY id LIMIT 1",
            "SELECT id, data FROM records ORDER BY id DESC LIMIT 1",
            "SELECT id, data FROM records WHERE id > ?1 ORDER BY id LIMIT 1",
            "SELECT id, data FROM records WHERE id < ?1 ORDER BY id DESC LIMIT 1",
        };
        SqliteConnection::Query query(db_, kSql[int(how)]);
        if (how == StepTo::Next || how == StepTo::Previous) query.bind(1, sqlite3_int64(anchor));
        return fetch(query, kStatusEndOfFile, out);
    }

    int16_t direct(uint32_t position, FoundRecord* out) override {
        SqliteConnection::Query query(db_, "SELECT id, data FROM records WHERE id = ?1");
        query.bind(1, sqlite3_int64(position));
        return fetch(query, kStatusInvalidRecordAddress, out);
    }

    int16_t insert(const QByteArray& record, uint32_t* position) override {
        if (readOnly_) return kStatusAccessDenied;
        QByteArray sql = "INSERT INTO records (data";
        QByteArray values = ") VALUES (?1";
        for (size_t k = 0; k < layout_.keys.size(); ++k) {
            sql += ", " + Column(int(k));
            values += ", ?" + QByteArray::number(k + 2);
        }
        return inTransaction([&]() -> int16_t {
            SqliteConnection::Query query(db_, sql + values + ")");
            bindRecord(query, record);
            if (query.step() != SQLITE_DONE) return StatusOf(query.error());
            sqlite3_int64 id = sqlite3_last_insert_rowid(db_.handle());
            if (id < 1 || id > kLastPosition) return kStatusIoError;
            *position = uint32_t(id);
            return kStatusOk;
        });
    }

    int16_t update(uint32_t position, const QByteArray& record) override {
        if (readOnly_) return kStatusAccessDenied;
        QByteArray sql = "UPDATE records SET data = ?1";
        for (size_t k = 0; k < layout_.keys.size(); ++k) {
            sql += ", " + Column(int(k)) + " = ?" + QByteArray::number(k + 2);
        }
        sql += " WHERE id = ?" + QByteArray::number(layout_.keys.size() + 2);
        return inTransaction([&]() -> int16_t {
            FoundRecord old;
            int16_t status = direct(position, &old);
            if (status != kStatusOk)
                return status == kStatusInvalidRecordAddress ? kStatusInvalidPositioning : status;
            for (const RecordKey& key : layout_.keys) {
                if (key.flags() & kKeyModifiable) continue;
                if (SortKeyOfRecord(key, old.data, collating()) !=
                    SortKeyOfRecord(key, record, collating())) {
                    return kStatusKeyNotModifiable;
                }
            }
            SqliteConnection::Query query(db_, sql);
            bindRecord(query, record);
            query.bind(int(layout_.keys.size()) + 2, sqlite3_int64(position));
            return query.step() == SQLITE_DONE ? kStatusOk : StatusOf(query.error());
        });
    }

    int16_t remove(uint32_t position) override {
        if (readOnly_) return kStatusAccessDenied;
        SqliteConnection::Query query(db_, "DELETE FROM records WHERE id = ?1");
        query.bind(1, sqlite3_int64(position));
        if (query.step() != SQLITE_DONE) return StatusOf(query.error());
        return sqlite3_changes(db_.handle()) == 1 ? kStatusOk : kStatusInvalidPositioning;
    }

private:
    const CollatingTable* collating() const { return layout_.collating ? &*layout_.collating : nullptr; }

    void bindRecord(SqliteConnection::Query& query, const QByteArray& record) {
        query.bind(1, record);
        for (size_t k = 0; k < layout_.keys.size(); ++k) {
            const RecordKey& key = layout_.keys[k];
            // A record that the null rules leave out of a key has no value there.
            query.bind(int(k) + 2,
                       RecordInKey(key, record) ? SortKeyOfRecord(key, record, collating()) : QByteArray());
        }
    }

    int16_t fetch(SqliteConnection::Query& query, int16_t none, FoundRecord* out) {
        int result = query.step();
        if (result == SQLITE_DONE) return none;
        if (result != SQLITE_ROW) return StatusOf(result);
        out->position = uint32_t(query.integer(0));
        out->data = query.blob(1);
        return kStatusOk;
    }

    template <typename Work>
    int16_t inTransaction(Work work) {
        int begun = db_.exec("BEGIN IMMEDIATE");
        if (begun != SQLITE_OK) return StatusOf(begun);
        int16_t status = work();
        if (status == kStatusOk) {
            int committed = db_.exec("COMMIT");
            if (committed == SQLITE_OK) return kStatusOk;
            status = StatusOf(committed);
        }
        db_.exec("ROLLBACK");
        return status;
    }

    bool readOnly_;
    SqliteConnection db_;
    RecordLayout layout_;
};

int16_t BuildEmptyFile(const QString& realPath, const RecordLayout& layout) {
    SqliteConnection db;
    if (db.open(realPath, SQLITE_OPEN_READWRITE, kBusyMs) != SQLITE_OK) return kStatusCreateIoError;
    if (db.exec("BEGIN") != SQLITE_OK || db.exec(SchemaOf(layout).constData()) != SQLITE_OK) {
        return kStatusCreateIoError;
    }
    SqliteConnection::Query insert(db, "INSERT INTO record_file (spec) VALUES (?1)");
    insert.bind(1, FileSpecOf(layout, 0, {}));
    if (insert.step() != SQLITE_DONE) return kStatusCreateIoError;
    return db.exec("COMMIT") == SQLITE_OK ? kStatusOk : kStatusCreateIoError;
}

}  // namespace

bool IsCreatedRecordFile(QByteArrayView head) {
    return head.size() >= qsizetype(sizeof kSqliteHeader) &&
           head.first(sizeof kSqliteHeader) == QByteArrayView(kSqliteHeader, sizeof kSqliteHeader);
}

int16_t CreateRecordFile(const QString& realPath, QByteArrayView spec, bool overwrite) {
    RecordLayout layout;
    int16_t status = ParseFileSpec(spec, &layout);
    if (status != kStatusOk) return status;
    QFileInfo target(realPath);
    if (!target.dir().exists() || target.isDir()) return kStatusCreateIoError;
    if (!overwrite && target.exists()) return kStatusFileExists;

    QString temporary = MakeTemporaryFile(realPath);
    if (temporary.isEmpty()) return kStatusCreateIoError;
    status = BuildEmptyFile(temporary, layout);
    if (status == kStatusOk) {
        QByteArray from = QFile::encodeName(temporary), to = QFile::encodeName(realPath);
        // Without overwrite, a link fails when another creator was first; the file in place stays.
        if (overwrite) {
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
    if (!overwrite || status != kStatusOk) QFile::remove(temporary);
    return status;
}

std::unique_ptr<RecordSource> OpenCreatedRecordFile(const QString& realPath, bool readOnly, int16_t* status) {
    auto file = std::make_unique<CreatedRecordFile>(readOnly);
    *status = file->open(realPath);
    return *status == kStatusOk ? std::move(file) : nullptr;
}

}  // namespace platform
