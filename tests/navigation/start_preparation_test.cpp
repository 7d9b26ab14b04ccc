// What the start-up prepares to show its first screen sooner: the drawn-picture cache, the font
// configuration read ahead of the application object, and the extension arrows drawn without
// picture files. Each must give what the slower way gives.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "platform/drawn_picture_cache.h"
#include "platform/fonts.h"
#include "shared/dialog_style.h"

namespace {

// Compares each start-up shortcut with a result obtained the direct way. The picture cache tests
// store generated gradients, read them back, damage the stored bytes and block the folder, looking
// at the files on disk as well as at the returned pictures. The font test loads a second
// configuration and compares its font files and match results with those of the one read ahead.
// The arrow test paints icons onto transparent images and compares their pixels. The small helpers
// supply the pictures, the folder listings and the rendered icons.
QImage Gradient(QSize size, QImage::Format format) {
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(x * 7, y * 5, (x ^ y) & 0xFF, 255));
    }
    return image;
}

// Hidden files are listed too, so a temporary file left behind under a dot name would also show up
// in the counts.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

TEST(DrawnPictureCacheTest, KeepsAPicturePixelForPixelUnderItsOwnSource) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const platform::DrawnPictureCache cache(folder.path() + QStringLiteral("/pictures"));
    const QByteArray source = "<svg>one</svg>";
    EXPECT_TRUE(cache.Find(source).isNull());  // nothing kept, and no folder yet

    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        const QImage drawn = Gradient(QSize(37, 23), format);
        // The second round uses the same source with another format, so it has to replace the
        // first entry; the count of two further down relies on that.
        cache.Keep(source, drawn);
        const QImage kept = cache.Find(source);
        ASSERT_FALSE(kept.isNull());
        EXPECT_EQ(kept.format(), format);
        EXPECT_EQ(kept, drawn);
    }
    // Another source, even one byte apart, finds nothing; each source has one entry, no leftovers.
    EXPECT_TRUE(cache.Find("<svg>one</svg> ").isNull());
    cache.Keep("<svg>two</svg>", Gradient(QSize(5, 5), QImage::Format_RGB32));
    EXPECT_EQ(Entries(cache.folder()).size(), 2);
    for (const QString& name : Entries(cache.folder()))
        EXPECT_TRUE(name.endsWith(u".pic")) << qPrintable(name);
    // Only the newest few are kept: replaced art does not pile up.
    for (int i = 0; i < platform::DrawnPictureCache::kMaxEntries + 3; ++i)
        cache.Keep("<svg>" + QByteArray::number(i) + "</svg>", Gradient(QSize(3, 3), QImage::Format_RGB32));
    // The loop added three more than the limit, on top of the two entries already there, and the
    // surplus must be gone.
    EXPECT_EQ(Entries(cache.folder()).size(), platform::DrawnPictureCache::kMaxEntries);
    // The loop's last index is kMaxEntries + 2, so this is the newest entry, which the trimming
    // must spare.
    EXPECT_FALSE(
        cache.Find("<svg>" + QByteArray::number(platform::DrawnPictureCache::kMaxEntries + 2) + "</svg>")
            .isNull());
    // The folder is emptied by hand so that the next count is well clear of the limit: a refused
    // picture cannot be hidden by the trimming.
    for (const QString& name : Entries(cache.folder()))
        QFile::remove(cache.folder() + u'/' + name);
    cache.Keep("<svg>two</svg>", Gradient(QSize(5, 5), QImage::Format_RGB32));
    cache.Keep(source, Gradient(QSize(37, 23), QImage::Format_RGB32));
    // Pictures it cannot keep faithfully are not kept.
    cache.Keep("<svg>three</svg>", Gradient(QSize(5, 5), QImage::Format_Indexed8));
    // A null picture has no pixels to store and must not leave an entry either.
    cache.Keep("<svg>four</svg>", QImage());
    EXPECT_EQ(Entries(cache.folder()).size(), 2);
}

TEST(DrawnPictureCacheTest, ADamagedEntryIsIgnoredAndReplacedByTheNextDrawing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const platform::DrawnPictureCache cache(folder.path());
    const QByteArray source = "<svg>front</svg>";
    const QImage drawn = Gradient(QSize(16, 9), QImage::Format_RGB32);
    // Length of the entry's header in bytes; the pixel rows follow it. The offsets in the damage
    // table lie within these 56 bytes.
    constexpr int kHeader = 56;

    // Each damage changes one thing in an otherwise good entry. Numbers are stored low byte first:
    // writing 17 to byte 40 turns the width of 16 into 17, and 0x7F in byte 47, the top byte of
    // the height, makes it enormous. The row length goes from 64 to 68.
    const std::pair<const char*, std::function<void(QByteArray&)>> damages[] = {
        {"empty", [](QByteArray& bytes) { bytes.clear(); }},
        {"header cut", [](QByteArray& bytes) { bytes.truncate(kHeader - 1); }},
        {"rows cut", [](QByteArray& bytes) { bytes.chop(1); }},
        {"a byte too many", [](QByteArray& bytes) { bytes.append('\0'); }},
        {"foreign magic", [](QByteArray& bytes) { bytes[0] = 'X'; }},
        {"another key", [](QByteArray& bytes) { bytes[8] = char(bytes[8] ^ 1); }},
        {"width changed", [](QByteArray& bytes) { bytes[40] = 17; }},
        {"height zero", [](QByteArray& bytes) { bytes[44] = 0; }},
        {"huge height", [](QByteArray& bytes) { bytes[47] = 0x7F; }},
        {"unknown format", [](QByteArray& bytes) { bytes[48] = 3; }},
        {"row length changed", [](QByteArray& bytes) { bytes[52] = char(bytes[52] + 4); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        cache.Keep(source, drawn);
        const QStringList entries = Entries(folder.path());
        // Still one entry in later rounds, since each drawing is kept under the same source.
        ASSERT_EQ(entries.size(), 1);
        QFile entry(folder.path() + u'/' + entries.first());
        ASSERT_TRUE(entry.open(QIODevice::ReadWrite));
        QByteArray bytes = entry.readAll();
        // For 16 by 9 pixels of four bytes this is 56 + 576 = 632. If the layout changed, the
        // damages would hit other fields, so the test stops here.
        ASSERT_EQ(bytes.size(), kHeader + drawn.sizeInBytes());
        damage(bytes);
        // Emptied first, because a shortened entry written over the old one would keep the old
        // tail and not be short at all.
        ASSERT_TRUE(entry.resize(0));
        // Reading left the position at the end of the file, and resizing does not bring it back to
        // the start.
        ASSERT_TRUE(entry.seek(0));
        ASSERT_EQ(entry.write(bytes), bytes.size());
        // Closing flushes the buffered bytes, so that the lookup below reads the damaged entry
        // from the disk.
        entry.close();
        EXPECT_TRUE(cache.Find(source).isNull());
        cache.Keep(source, drawn);
        EXPECT_EQ(cache.Find(source), drawn);
    }
}

TEST(DrawnPictureCacheTest, AFolderThatCannotBeWrittenOnlyMeansDrawingEachTime) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A file stands where the folder would be made.
    const QString blocked = folder.path() + QStringLiteral("/cache");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A path below a plain file cannot be created by any user, whereas removed write permission
    // would not stop an administrator's account.
    const platform::DrawnPictureCache cache(blocked + QStringLiteral("/pictures"));
    cache.Keep("<svg/>", Gradient(QSize(4, 4), QImage::Format_RGB32));
    EXPECT_TRUE(cache.Find("<svg/>").isNull());
    // Only the blocking file remains; the failed attempt wrote nothing beside it.
    EXPECT_EQ(Entries(folder.path()), QStringList{QStringLiteral("cache")});
}

// The configuration read ahead must be the system's own: the same fonts, and every name a window
// asks for leading to the same file as through the configuration that FcInit reads.
TEST(FontConfigurationTest, TheConfigurationReadAheadMatchesTheSystemsOwn) {
    platform::StartFontConfiguration();
    { const platform::FontPreparation waited; }  // its worker waits for the configuration
    // Fetched only after the wait above, when the configuration read ahead should be in place.
    FcConfig* ours = FcConfigGetCurrent();
    // This call builds a separate configuration and does not make it the current one, so the
    // caller has to destroy it at the end.
    FcConfig* standard = FcInitLoadConfigAndFonts();
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(standard, nullptr);
    // Were they the same object, every comparison below would succeed without proving anything.
    ASSERT_NE(ours, standard);

    auto files = [](FcConfig* config) {
        QStringList paths;
        if (FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem)) {
            for (int i = 0; i < fonts->nfont; ++i) {
                FcChar8* file = nullptr;
                if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                    paths << QString::fromUtf8(reinterpret_cast<const char*>(file));
            }
        }
        // The order in which fonts are found is not part of the comparison.
        paths.sort();
        return paths;
    };
    const QStringList fonts = files(ours);
    EXPECT_FALSE(fonts.isEmpty());
    EXPECT_EQ(fonts, files(standard));

    // The steps must run in this order: the configuration's rules first, then the defaults for
    // what is still unset, then the match, which expects both to have been applied.
    auto match = [](FcConfig* config, const char* request) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* found = FcFontMatch(config, pattern, &result);
        QString description;
        if (found) {
            FcChar8* file = nullptr;
            FcPatternGetString(found, FC_FILE, 0, &file);
            FcBool antialias = FcFalse;
            FcPatternGetBool(found, FC_ANTIALIAS, 0, &antialias);
            int hintStyle = -1;
            FcPatternGetInteger(found, FC_HINT_STYLE, 0, &hintStyle);
            // Antialiasing and hinting are part of the text because two configurations can choose
            // the same file yet draw it differently. The text copies the file name, which belongs
            // to the pattern destroyed below.
            description = QStringLiteral("%1 antialias %2 hinting %3")
                              .arg(QString::fromUtf8(reinterpret_cast<const char*>(file)))
                              .arg(antialias)
                              .arg(hintStyle);
            FcPatternDestroy(found);
        }
        FcPatternDestroy(pattern);
        return description;
    };
    for (const char* request :
         {"sans-serif", "serif", "monospace", "Arial:bold", "Times New Roman", "Courier New",
          "Liberation Sans:pixelsize=13", "DejaVu Sans Mono", "Helvetica"}) {
        SCOPED_TRACE(request);
        const QString found = match(ours, request);
        // With no match on either side both descriptions would be empty and equal, so an empty one
        // counts as a failure.
        EXPECT_FALSE(found.isEmpty());
        EXPECT_EQ(found, match(standard, request));
    }
    FcConfigDestroy(standard);
}

QImage Drawn(const QIcon& icon) {
    QImage image(QSize(16, 16), QImage::Format_ARGB32_Premultiplied);
    // On a transparent ground a pixel's alpha alone tells whether the icon drew there.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    return image;
}

TEST(ExtensionArrowTest, TheBarsDrawTheirOwnArrowsPointingTheWayTheBarRuns) {
    const QImage right = Drawn(ExtensionArrowIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
    const QImage down = Drawn(ExtensionArrowIcon(QStyle::SP_ToolBarVerticalExtensionButton));
    int ink = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            ink += qAlpha(right.pixel(x, y)) > 0;
            // The downward arrows are the rightward ones mirrored about the diagonal (but for the
            // rasterizer's rounding of their edges).
            EXPECT_NEAR(qAlpha(right.pixel(x, y)), qAlpha(down.pixel(y, x)), 3) << x << "," << y;
        }
    }
    // Two blank pictures would also be mirror images of each other.
    EXPECT_GT(ink, 20);
    // Ink on the tip side only at the tips' height: the arrows point right.
    EXPECT_GT(qAlpha(right.pixel(12, 8)), 0);
    // Same column as above but five rows higher, where a shape pointing right has already narrowed
    // away.
    EXPECT_EQ(qAlpha(right.pixel(12, 3)), 0);
    // Pictures other than the two extension arrows are not supplied by this function.
    EXPECT_TRUE(ExtensionArrowIcon(QStyle::SP_MessageBoxWarning).isNull());

    // A tool bar of the application's style shows them on its extension button.
    ApplyDialogStyle();
    QMainWindow window;
    auto* bar = new QToolBar(&window);
    window.addToolBar(bar);
    // Qt gives the button this object name and creates it with the bar, so it is found without
    // showing the window.
    auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(extension, nullptr);
    // A new tool bar is horizontal, hence the rightward arrows.
    EXPECT_EQ(Drawn(extension->icon()), right);
}

}  // namespace
