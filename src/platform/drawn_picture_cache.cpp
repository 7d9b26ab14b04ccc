/*
 * Stores pictures as raw pixel rows on disk, one file per picture, named after a hash of its
 * source. Find and Keep derive the name through the same KeyOf and EntryPath, so equal sources
 * meet at the same file. Find checks the header and the file size before it reads pixels, and
 * every mismatch counts as a miss. Keep writes an entry through a temporary file, then removes
 * surplus ones. The object itself holds just the folder path.
 */
#include "platform/drawn_picture_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>
#include <cstring>

namespace platform {

namespace {

// An entry: the header, then the picture's rows as QImage holds them.
struct Header {
    char magic[8];
    unsigned char key[32];
    quint32 width;
    quint32 height;
    quint32 format;
    quint32 bytesPerLine;
};
// The header is written and read as raw bytes, so it must have no padding: 8 + 32 + 4 * 4 = 56.
static_assert(sizeof(Header) == 56);

constexpr char kMagic[8] = {'Z', 'O', 'V', 'P', 'I', 'C', '1', '\n'};
constexpr quint32 kMaxSide = 8192;

// These formats use 32 bits per pixel and no colour table, so the rows alone restore the picture.
bool IsKeptFormat(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

QByteArray KeyOf(const QByteArray& source) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(kMagic, sizeof kMagic));
    hash.addData(QByteArrayView(qVersion()));
    // The zero byte ends the version text; without it, "A" followed by "BC" would hash the same as
    // "AB" followed by "C".
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(source);
    return hash.result();
}

}  // namespace

DrawnPictureCache::DrawnPictureCache()
    : folder_(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
              QStringLiteral("/zov/pictures")) {}

QString DrawnPictureCache::EntryPath(const QByteArray& key) const {
    // Half the key makes 32 hex digits; the header holds all 32 bytes, so Find still notices two
    // keys that share a name.
    return folder_ + u'/' + QString::fromLatin1(key.left(16).toHex()) + QStringLiteral(".pic");
}

QImage DrawnPictureCache::Find(const QByteArray& source) const {
    if (folder_.isEmpty() || source.isEmpty()) return {};
    const QByteArray key = KeyOf(source);
    QFile file(EntryPath(key));
    if (!file.open(QIODevice::ReadOnly)) return {};
    Header header;
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header)) return {};
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 ||
        std::memcmp(header.key, key.constData(), sizeof header.key) != 0)
        return {};
    const quint32 width = qFromLittleEndian(header.width);
    const quint32 height = qFromLittleEndian(header.height);
    const auto format = static_cast<QImage::Format>(qFromLittleEndian(header.format));
    // Checked before the image is allocated, since these numbers come from the file.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || !IsKeptFormat(format))
        return {};
    QImage picture(int(width), int(height), format);
    if (picture.isNull() || quint32(picture.bytesPerLine()) != qFromLittleEndian(header.bytesPerLine))
        return {};
    const qint64 pixels = qint64(picture.sizeInBytes());
    // The size must match exactly: 100 by 50 pixels need 56 + 400 * 50 = 20056 bytes.
    if (file.size() != qint64(sizeof header) + pixels) return {};
    if (file.read(reinterpret_cast<char*>(picture.bits()), pixels) != pixels) return {};
    return picture;
}

void DrawnPictureCache::Keep(const QByteArray& source, const QImage& picture) const {
    if (folder_.isEmpty() || source.isEmpty() || picture.isNull() || !IsKeptFormat(picture.format()) ||
        quint32(picture.width()) > kMaxSide || quint32(picture.height()) > kMaxSide)
        return;
    if (!QDir().mkpath(folder_)) return;
    const QByteArray key = KeyOf(source);
    Header header;
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    std::memcpy(header.key, key.constData(), sizeof header.key);
    header.width = qToLittleEndian(quint32(picture.width()));
    header.height = qToLittleEndian(quint32(picture.height()));
    header.format = qToLittleEndian(quint32(picture.format()));
    header.bytesPerLine = qToLittleEndian(quint32(picture.bytesPerLine()));
    const QString path = EntryPath(key);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    if (file.write(reinterpret_cast<const char*>(&header), sizeof header) != qint64(sizeof header) ||
        file.write(reinterpret_cast<const char*>(picture.constBits()), qint64(picture.sizeInBytes())) !=
            qint64(picture.sizeInBytes())) {
        file.cancelWriting();
        return;
    }
    if (!file.commit()) return;
    // The oldest entries beyond the newest few go (never the one just written, whatever the clock's
    // resolution makes of their order).
    const QFileInfoList entries =
        QDir(folder_).entryInfoList({QStringLiteral("*.pic")}, QDir::Files | QDir::Hidden, QDir::Time);
    // Starts at 1 for the new entry. The list runs newest first, so with a limit of 8 and ten
    // files, seven others stay and the last two go. Age counts from writing, as Find does not
    // touch the file.
    qsizetype kept = 1;
    for (const QFileInfo& entry : entries) {
        if (entry.absoluteFilePath() == QFileInfo(path).absoluteFilePath()) continue;
        if (++kept > kMaxEntries) QFile::remove(entry.filePath());
    }
}

}  // namespace platform
