// Pictures drawn from vector art, kept between runs in the user's cache folder, so that a large
// picture shown at start-up (the front screen) is read back instead of drawn again. An entry is
// found by the picture's own source text and the Qt version that drew it: changed art or a new Qt
// draws afresh. A damaged or foreign entry is ignored, and a folder that cannot be written only
// means that the picture is drawn each time. The folder keeps the newest few entries: one for each
// screen size in use, and art replaced by an update does not pile up.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

class DrawnPictureCache {
public:
    static constexpr int kMaxEntries = 8;

    // The folder "zov/pictures" in the user's cache folder ($XDG_CACHE_HOME or ~/.cache).
    DrawnPictureCache();
    explicit DrawnPictureCache(QString folder) : folder_(std::move(folder)) {}

    // The picture kept for this source, or a null image.
    QImage Find(const QByteArray& source) const;
    // Keeps a picture drawn from this source (replacing the file whole, never in place).
    void Keep(const QByteArray& source, const QImage& picture) const;

    QString folder() const { return folder_; }

private:
    QString EntryPath(const QByteArray& key) const;

    QString folder_;
};

}  // namespace platform
