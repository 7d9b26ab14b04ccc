/*
 * Turns a figure name into an image the raster library has loaded. A name is mapped to a path
 * under the figure root; the file there is opened, its start is read to learn its layout, and the
 * picture data is rewritten, with a TIFF header put in front where the file has none, as a
 * temporary file that the library then loads. The temporary path does not depend on the figure, so
 * a second extraction overwrites the first one's file. The resolution of the loaded image is a
 * separate question, put to the library's bitmap header.
 */
#include "documents/figure/figure_graphic.h"

#include <algorithm>
#include <new>

#include "documents/figure/figure_file.h"
#include "documents/figure/raster_library.h"
#include "platform/dos_path.h"
#include "platform/file_handle.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr float kMinDpi = 50.0F;
constexpr float kMaxDpi = 600.0F;

bool OpenFigure(const QString& figurePath, platform::FileHandle& file) {
    if (file.open(figurePath, platform::OF_READ | platform::OF_SHARE_DENY_WRITE)) return true;
    QString standIn = GetHostDirectory();
    AppendPathComponent(standIn, QString::fromLatin1(kFigureStandInName));
    return file.open(standIn, platform::OF_READ | platform::OF_SHARE_DENY_WRITE);
}

// A short read counts as a failure, so a file cut off in the middle is never taken for a whole
// one.
bool ReadExactly(platform::FileHandle& file, char* into, qint64 count) {
    return file.read(into, count) == count;
}

bool WriteTemp(const QByteArray& header, const QByteArray& data) {
    platform::FileHandle temp;
    if (!temp.create(FigureTempPath())) return false;
    // The result of close() counts too, since buffered bytes may fail to reach the disk only then.
    // The load that follows opens the file by name, so it has to be complete and closed by now.
    return temp.write(header.constData(), header.size()) == header.size() &&
           temp.write(data.constData(), data.size()) == data.size() && temp.close();
}

}  // namespace

int GetFigureKind(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0) return kFigureNoKind;
    return fileName.mid(dot + 1).startsWith(QStringLiteral("DWG")) ? kFigureVector : kFigureRaster;
}

QString BuildFigurePath(const QString& figureRoot, const QString& name) {
    if (!platform::IsPlainFileName(name)) return {};
    // The stem ends at the first dot here, while GetFigureKind looks at the last one. "AB12" and
    // "AB12.VY4" both give root\2\1\AB12.VY4; "7.VY4" has a single stem character and gives
    // root\7\7.VY4.
    const qsizetype dot = name.indexOf(u'.');
    const qsizetype stem = dot < 0 ? name.size() : dot;
    if (stem < 1) return {};
    QString path = figureRoot;
    AppendPathComponent(path, name.mid(stem - 1, 1));
    if (stem >= 2) AppendPathComponent(path, name.mid(stem - 2, 1));
    AppendPathComponent(path, dot < 0 ? name + QStringLiteral(".VY4") : name);
    return path;
}

QString FigureTempPath() {
    QString directory = GetWorkstationDirectory();
    if (directory.isEmpty()) directory = platform::CurrentDirectory();
    AppendPathComponent(directory, QString::fromLatin1(kFigureTempName));
    return directory;
}

int ExtractFigureGraphic(CRasterLibrary& library, const QString& figurePath, platform::RasterHandle* image,
                         FigureSize* size) {
    if (size) *size = {};
    // A figure that is refused must never leave the previous figure's image behind.
    if (image) *image = 0;
    platform::FileHandle file;
    if (!OpenFigure(figurePath, file)) return kFigureFileNotFound;
    const qint64 length = file.size();
    // The buffer shrinks to the file's length, so a file shorter than the full header is still
    // read and left to ReadFigureLayout to judge. A negative length becomes 0 here and is refused
    // below.
    QByteArray start(int(std::clamp<qint64>(length, 0, kFigureNumericHeaderSize)), '\0');
    if (length < 0 || !ReadExactly(file, start.data(), start.size())) return kFigureCorrupted;
    const auto layout = ReadFigureLayout(start, length);
    if (!layout) return kFigureCorrupted;

    QByteArray header, data;
    try {
        // For the TIFF variant the header stays empty and the data is written out as it is.
        if (layout->variant != FigureVariant::kTiff) header = FigureTiffHeader(*layout);
        data.resize(layout->dataLength);
    } catch (const std::bad_alloc&) {
        return kFigureOutOfMemory;
    }
    if (file.seek(layout->dataOffset, platform::kSeekSet) != layout->dataOffset ||
        !ReadExactly(file, data.data(), data.size()))
        return kFigureCorrupted;
    file.close();
    if (!WriteTemp(header, data)) return kFigureTempNotMade;

    // The load's outcome is not in the return value: kFigureExtracted says that the temporary file
    // was written, and the caller must look at the image handle to learn whether there is a
    // picture.
    library.LoadFile(FigureTempPath(), image);
    if (image && size && library.ImageIsValid(*image)) {
        uint32_t width = 0, height = 0;
        uint16_t bits = 0;
        library.ImageDimensionsGet(*image, &width, &height, &bits);
        size->width = int32_t(width);
        size->height = int32_t(height);
    }
    return kFigureExtracted;
}

int GetFigureSizeFromImage(CRasterLibrary& library, float* horizontal, float* vertical,
                           platform::RasterHandle image) {
    *horizontal = 0;
    *vertical = 0;
    // Result 0 with both outputs 0 means no image, so a caller must test the outputs before
    // dividing by them.
    if (!library.ImageIsValid(image)) return 0;
    const platform::RasterInfoHeader* header = nullptr;
    // The header counts pixels per metre: 11811 * 0.0254 gives about 300 dpi. A header that holds
    // 0 comes out as 50, the lower limit, not as 0.
    if (library.ImageDIBPntrGet(image, &header) != 0 || !header) return 1;
    *horizontal = std::clamp(float(header->xPelsPerMeter * kMetresPerInch), kMinDpi, kMaxDpi);
    *vertical = std::clamp(float(header->yPelsPerMeter * kMetresPerInch), kMinDpi, kMaxDpi);
    return 0;
}
