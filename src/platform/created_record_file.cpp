/*
 * Serves records out of an SQLite table by turning each request into a single-row query. `open`
 * must succeed before anything else is called, because it fills `layout_`, from which the other
 * methods take the key columns, their order and the collating table. Reads go through `fetch`,
 * which turns the outcome of a query into a status and a `FoundRecord`. `insert` and `update` run
 * inside `inTransaction` and share `bindRecord`, so a record and its key columns change together
 * or not at all. No read position is kept here: the caller passes its anchor in with each move.
 */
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

constexpr sqlite3_int64 kLastPosition = 0xFFFFFFFE;  // all bits set means no position

// The mask folds SQLite's extended result codes into their primary ones: a unique index violation,
// 2067 (0x813), becomes 0x13, which is `SQLITE_CONSTRAINT`. A lock that is still held after the
// wait has no case of its own and ends in the default.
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
        case SQLITE_FULL:
            return kStatusDiskFull;
        default:
            return kStatusIoError;
    }
}

class CreatedRecordFile : public RecordSource {
public:
    explicit CreatedRecordFile(bool readOnly) : readOnly_(readOnly) {}

    int16_t open(const QString& realPath) {
        int flags = readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
        if (db_.open(realPath, flags, kBusyMs) != SQLITE_OK) return kStatusIoError;
        SqliteConnection::Query id(db_, "PRAGMA application_id");
        int result = id.step();
        // An empty result gives `SQLITE_DONE`, which `StatusOf` calls a success, so the test is
        // for a row and everything but an I/O error counts as a foreign database.
        if (result != SQLITE_ROW)
            return StatusOf(result) == kStatusIoError ? kStatusIoError : kStatusNotRecordFile;
        if (id.integer(0) != kApplicationId) return kStatusNotRecordFile;
        SqliteConnection::Query spec(db_, "SELECT file_specification FROM record_file");
        result = spec.step();
        if (result != SQLITE_ROW)
            return StatusOf(result) == kStatusIoError ? kStatusIoError : kStatusNotRecordFile;
        return ParseFileSpec(spec.blob(0), &layout_) == kStatusOk ? kStatusOk : kStatusNotRecordFile;
    }

    const RecordLayout& layout() const override { return layout_; }
    bool writable() const override { return !readOnly_; }

    // One statement reads all the numbers, so they belong to the same state of the file even while
    // others write. `count(DISTINCT)` skips NULL, so records left out of a key add nothing to its
    // number. Column 0 is the total, and key k is in column k + 1.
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

    // Duplicates are ordered by row id, ascending or descending with the key. With sort keys 10,
    // 20, 20 in rows 1, 2, 3, Equal 20 finds row 2, LessOrEqual 20 finds row 3 and Less 20 finds
    // row 1. A comparison with NULL is not true in SQL, so records outside the key drop out by
    // themselves; First and Last compare nothing and need the explicit `IS NOT NULL`.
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
        // The statements for First and Last have no parameter ?1 to bind.
        if (how != KeySeek::First && how != KeySeek::Last) query.bind(1, sortKey);
        return fetch(query, how == KeySeek::Equal ? kStatusKeyNotFound : kStatusEndOfFile, out);
    }

    // The pair (sort key, id) is compared as a whole, so the walk passes through duplicates
    // without skipping or repeating one. From the anchor (20, 2) among (10, 1), (20, 2), (20, 3),
    // forward gives row 3 and backward row 1. The sort key comes from the anchor's own data, so
    // the move still works when that record has since been changed or deleted.
    int16_t adjacent(int key, const FoundRecord& anchor, bool forward, FoundRecord* out) override {
        const RecordKey& k = layout_.keys[size_t(key)];
        // A record outside the key has no place in its order to move from.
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
        // Indexed by the value of `StepTo`, so the statements must stay in the order of its
        // enumerators.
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

    // Parameter ?1 is the record and ?(k + 2) the sort key of key k, the numbering that
    // `bindRecord` relies on. With two keys the text is `INSERT INTO records (data, k0, k1) VALUES
    // (?1, ?2, ?3)`.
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
            // The id must fit the 32-bit position and stay clear of the value that means no
            // position. The failure status makes `inTransaction` take the new row out again.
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
        // The id comes after the record and all the sort keys: with two keys it is ?4.
        sql += " WHERE id = ?" + QByteArray::number(layout_.keys.size() + 2);
        return inTransaction([&]() -> int16_t {
            // The old record is read under the write lock that the update itself uses, so no other
            // connection can change it between the key check and the write.
            FoundRecord old;
            int16_t status = direct(position, &old);
            if (status != kStatusOk)
                return status == kStatusInvalidRecordAddress ? kStatusInvalidPositioning : status;
            for (const RecordKey& key : layout_.keys) {
                if (key.flags() & kKeyModifiable) continue;
                // Sort keys are compared, not the raw bytes, so a change that leaves the sort key
                // as it was is allowed in a fixed key too.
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

    // A single statement is a transaction of its own in SQLite, so no `inTransaction` is needed. A
    // position without a row deletes nothing, which shows as a change count of 0.
    int16_t remove(uint32_t position) override {
        if (readOnly_) return kStatusAccessDenied;
        SqliteConnection::Query query(db_, "DELETE FROM records WHERE id = ?1");
        query.bind(1, sqlite3_int64(position));
        if (query.step() != SQLITE_DONE) return StatusOf(query.error());
        return sqlite3_changes(db_.handle()) == 1 ? kStatusOk : kStatusInvalidPositioning;
    }

private:
    // The pointer leads into `layout_`, so it is good for as long as this object lives.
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

    // Each query given here must select the id first and the data second. `none` is the status for
    // an empty result, and `out` is left alone unless a row was found.
    int16_t fetch(SqliteConnection::Query& query, int16_t none, FoundRecord* out) {
        int result = query.step();
        if (result == SQLITE_DONE) return none;
        if (result != SQLITE_ROW) return StatusOf(result);
        out->position = uint32_t(query.integer(0));
        out->data = query.blob(1);
        return kStatusOk;
    }

    // `BEGIN IMMEDIATE` takes the write lock at the start, so waiting for another writer happens
    // before any work is done. A transaction that first read and then asked for the lock could
    // fail at once instead of waiting. SQLite does not nest transactions, so `work` must not call
    // this again.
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
        // A failed COMMIT can leave the transaction open, so it needs the rollback as much as
        // failed work does. The first failure is the one reported.
        db_.exec("ROLLBACK");
        return status;
    }

    bool readOnly_;
    SqliteConnection db_;
    RecordLayout layout_;
};

}  // namespace

std::unique_ptr<RecordSource> OpenCreatedRecordFile(const QString& realPath, bool readOnly, int16_t* status) {
    auto file = std::make_unique<CreatedRecordFile>(readOnly);
    *status = file->open(realPath);
    // After a failed open the object is destroyed here, and the caller learns the reason from
    // `status`.
    return *status == kStatusOk ? std::move(file) : nullptr;
}

}  // namespace platform
