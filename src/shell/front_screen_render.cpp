/*
 * Draws the front-screen picture in the background while the program starts. Start reads the
 * settings on the calling thread and hands only the drawing to a worker; Take collects the result
 * through the future.
 */
#include "shell/front_screen_render.h"

#include "platform/drawn_picture_cache.h"
#include "platform/ini_file.h"
#include "platform/opaque_image.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"
#include "shared/resolution_library.h"

namespace shell {

namespace {

constexpr int kSettingLimit = 79;
constexpr unsigned kFrontScreenSectionString = 61323;
constexpr unsigned kSingleFrontScreenKeyString = 61326;

const QString kFrontScreenPicture = QStringLiteral("front_screen_256");

}  // namespace

const platform::ResourceLibrary* FrontScreenLibrary(bool singleFrontScreen) {
    if (singleFrontScreen) return ProductLibrary();
    const platform::ResourceLibrary* resolution = GetResolutionDllHandle();
    return resolution ? resolution : ProductLibrary();
}

FrontScreenRender::~FrontScreenRender() {
    if (picture_.valid()) picture_.wait();
}

void FrontScreenRender::Start() {
    const QString ini = GetZovIniPath();
    const QString useBitmap = platform::GetProfileString(ini, QStringLiteral("Front Screen"),
                                                         QStringLiteral("UseBitmap"), QStringLiteral("True"));
    // Only "False" switches the picture off; a missing key reads as "True".
    if (useBitmap.left(kSettingLimit).compare(u"False", Qt::CaseInsensitive) == 0) return;
    const bool single = platform::GetProfileInt(ini, platform::ProgramString(kFrontScreenSectionString),
                                                platform::ProgramString(kSingleFrontScreenKeyString), 0) != 0;
    const platform::ResourceLibrary* library = FrontScreenLibrary(single);
    if (!library) return;
    // Kept so that Take can tell whether the picture came from the library it is asked for.
    library_ = library;
    picture_ = std::async(std::launch::async, [library] {
        // Drawn once and kept: later starts read it back.
        const QByteArray source = library->vectorSource(kFrontScreenPicture);
        const platform::DrawnPictureCache cache;
        if (QImage kept = cache.Find(source); !kept.isNull()) return kept;
        // Without its unused alpha the picture goes to the screen as a plain copy.
        QImage drawn = platform::WithoutUnusedAlpha(library->bitmap(kFrontScreenPicture));
        cache.Keep(source, drawn);
        return drawn;
    });
}

QImage FrontScreenRender::Take(const platform::ResourceLibrary* library) {
    if (!picture_.valid()) return {};
    // get() waits for the worker and empties the future, so a second call returns a null image. A
    // picture from a different library is dropped as well.
    QImage picture = picture_.get();
    if (library != library_) return {};
    return picture;
}

}  // namespace shell
