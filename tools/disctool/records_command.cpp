// disctool records FILE [KEY]: one record a line, in the order of the key (0 by default), in
// lower-case hex. Reads the file with the platform's page-format reader, so it shows what the
// programs see.
#include <QByteArray>
#include <cstdio>

#include "commands.h"
#include "platform/record_key_order.h"
#include "platform/record_page_file.h"
#include "platform/record_status.h"

namespace disctool {

namespace {

// Covers the statuses of both opening the file and ordering it by a key; a status without a case
// of its own reads as damage, and the callers print the number beside the text.
QString Reason(int16_t status) {
    switch (status) {
        case platform::kStatusFileNotFound:
            return QStringLiteral("cannot be read");
        case platform::kStatusNotRecordFile:
            return QStringLiteral("not a record file of the readable format");
        case platform::kStatusInvalidKeyNumber:
            return QStringLiteral("the key cannot be ordered");
        default:
            return QStringLiteral("damaged record file");
    }
}

}  // namespace

int RecordsCommand(const QStringList& args) {
    if (args.size() < 1 || args.size() > 2) return Fail(QStringLiteral("usage: disctool records FILE [KEY]"));
    const QString& path = args[0];
    int key = 0;
    if (args.size() == 2) {
        bool ok = false;
        key = args[1].toInt(&ok);
        // toInt accepts "-1", so the sign needs its own test.
        if (!ok || key < 0) return Fail(QStringLiteral("records: \"%1\" is not a key number").arg(args[1]));
    }
    int16_t status = platform::kStatusOk;
    auto file = platform::RecordPageFile::Open(path, &status);
    if (!file)
        return Fail(QStringLiteral("records: %1: %2 (status %3)").arg(path, Reason(status)).arg(status));
    int keyCount = int(file->layout().keys.size());
    // Keys count from 0: with two keys, 0 and 1 pass and 2 is refused. A file without keys fails
    // here even for the default key 0, before an order is built.
    if (key >= keyCount) {
        return Fail(
            QStringLiteral("records: %1: has no key %2 (it has %3)").arg(path).arg(key).arg(keyCount));
    }
    platform::KeyOrder order;
    status = platform::KeyOrder::Build(*file, key, &order);
    if (status != platform::kStatusOk) {
        return Fail(QStringLiteral("records: %1: %2 (status %3)").arg(path, Reason(status)).arg(status));
    }
    // The rank is the place in key order; recordAt turns it into an index into records(), which
    // need not be in that order.
    for (int rank = 0; rank < order.size(); ++rank) {
        QByteArray line = file->records()[size_t(order.recordAt(rank))].data.toHex();
        line.append('\n');
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    }
    // Lines may still wait in the stdout buffer, so a failed flush must become a failure exit
    // code.
    return std::fflush(stdout) == 0 ? 0 : Fail(QStringLiteral("records: cannot write the listing"));
}

}  // namespace disctool
