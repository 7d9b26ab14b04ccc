/*
 * Reads whole records from an index file, turning each kind of failure into the caller's own code.
 * The constructor opens the file and only remembers a failure, which every later readAt returns;
 * the open code must therefore not be 0.
 */
#include "data/index_file.h"

#include "data/vehicle_database.h"
#include "shared/dos_file.h"

IndexFile::IndexFile(const QString& name, IndexFileCodes codes) : codes_(codes) {
    QString path = GetVehicleDataDir();
    AppendPathComponent(path, name);
    if (!file_.open(path, platform::OF_READ | platform::OF_SHARE_DENY_NONE)) openResult_ = codes_.open;
}

int IndexFile::readAt(int64_t offset, int64_t length, QByteArray& out) {
    out.clear();
    if (openResult_ != 0) return openResult_;
    if (offset < 0 || file_.seek(offset, platform::kSeekSet) != offset) return codes_.seek;
    const int64_t size = file_.size();
    // Compared by subtraction so that offset plus length cannot overflow: with size 100 and offset
    // 90, a length of 20 exceeds the 10 bytes left and gives the read code.
    if (length < 0 || size < 0 || offset > size || length > size - offset) return codes_.read;
    out.resize(qsizetype(length));
    if (file_.read(out.data(), length) != length) {
        // A short read leaves no partial record behind.
        out.clear();
        return codes_.read;
    }
    return 0;
}

int ReadIndexRecord(const QString& name, IndexFileCodes codes, int64_t offset, int64_t length,
                    QByteArray& out) {
    IndexFile file(name, codes);
    return file.readAt(offset, length, out);
}
