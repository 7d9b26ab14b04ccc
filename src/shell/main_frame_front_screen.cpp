// The front screen: what the frame shows while no screen is open, a picture from the resolution
// library or the product library (FrontScreenLibrary) or the configured title on a colour.
#include <QPainter>

#include "platform/fonts.h"
#include "platform/ini_file.h"
#include "platform/string_table.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"
#include "shared/tool_bar_ex.h"
#include "shell/about_texts.h"
#include "shell/frame_layout.h"
#include "shell/front_screen_render.h"
#include "shell/front_screen_view.h"
#include "shell/main_frame.h"
#include "shell/zov_app.h"

namespace {

constexpr int kErrorNoMemory = 14;
constexpr int kTitleTextLimit = 79;
constexpr int kColourTextLimit = 20;
constexpr int kTitleBaseline = 200;
constexpr int kTitleFontHeight = 30;
constexpr int kTitleFontWeight = 700;
constexpr QColor kSmallPictureBackground(192, 192, 192);
constexpr QColor kDefaultFrontScreenColour(0, 0, 255);
constexpr int kDefaultCentreX = 640;
constexpr int kDefaultCentreY = 478;
constexpr int kNoColourPart = 255;

constexpr unsigned kFrontScreenSectionString = 61323;
constexpr unsigned kCentreXKeyString = 61324;
constexpr unsigned kCentreYKeyString = 61325;

const QString kFrontScreenSection = QStringLiteral("Front Screen");
const QString kFrontScreenPicture = QStringLiteral("front_screen_256");

bool Is(const QString& value, const char* text) {
    return value.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}

// Three decimal numbers red, green and blue separated by commas; a missing part is 255.
QColor ReadIniColour(const QString& section, const QString& key, const QString& defaultText) {
    const QString text =
        platform::GetProfileString(GetZovIniPath(), section, key, defaultText).left(kColourTextLimit);
    const QStringList parts = text.split(u',');
    int rgb[3] = {0, kNoColourPart, kNoColourPart};
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        rgb[i] = std::clamp(parts[i].trimmed().toInt(), 0, kNoColourPart);
    return QColor(rgb[0], rgb[1], rgb[2]);
}

}  // namespace

void CMainFrame::ReadFrontScreenSettings() {
    useFrontScreenBitmap_ = true;
    frontScreenColour_ = kDefaultFrontScreenColour;
    const QString ini = GetZovIniPath();
    const QString useBitmap = platform::GetProfileString(ini, kFrontScreenSection,
                                                         QStringLiteral("UseBitmap"), QStringLiteral("True"));
    if (!Is(useBitmap.left(kTitleTextLimit), "False")) return;
    useFrontScreenBitmap_ = false;
    const QString title =
        platform::GetProfileString(ini, kFrontScreenSection, QStringLiteral("Title")).left(kTitleTextLimit);
    frontScreenTitle_ = Is(title, "UseDLL") ? ProgramTitle() : title;
    const QString systemColour = platform::GetProfileString(
        ini, kFrontScreenSection, QStringLiteral("UseSystemColor"), QStringLiteral("FALSE"));
    if (Is(systemColour.left(kTitleTextLimit), "TRUE")) {
        frontScreenColour_ = palette().color(QPalette::Dark);
    } else {
        frontScreenColour_ =
            ReadIniColour(kFrontScreenSection, QStringLiteral("BackgroundColor"), QStringLiteral("0,0,255"));
    }
}

void CMainFrame::LoadFrontScreenBitmap() {
    const platform::ResourceLibrary* library = shell::FrontScreenLibrary(singleFrontScreen_);
    // Drawn beside the start-up; drawn here when the settings named another library meanwhile.
    frontScreen_ = app_.TakeFrontScreenPicture(library);
    if (library && frontScreen_.isNull()) frontScreen_ = library->bitmap(kFrontScreenPicture);
    if (frontScreen_.isNull()) {
        useFrontScreenBitmap_ = false;
        ReportError(kErrorNoMemory, kSourceProgram, QString(), ZOV_FRAME_HERE);
    }
}

void CMainFrame::PlaceFrontScreenBitmap() {
    if (frontScreenOrigin_.x() >= 0 || frontScreenOrigin_.y() >= 0) return;
    const QPoint centre(
        platform::GetProfileInt(GetZovIniPath(), platform::ProgramString(kFrontScreenSectionString),
                                platform::ProgramString(kCentreXKeyString), kDefaultCentreX),
        platform::GetProfileInt(GetZovIniPath(), platform::ProgramString(kFrontScreenSectionString),
                                platform::ProgramString(kCentreYKeyString), kDefaultCentreY));
    frontScreenOrigin_ = shell::PlaceFrontScreenOrigin(frontScreen_.size(), GetScreenRect().size(), centre);
}

void CMainFrame::OnPaint(QPainter& painter, const QRect& area) {
    // The whole area is painted: a picture smaller than the area leaves no stale pixels beside it.
    const QColor ground = palette().color(QPalette::Button);
    if (currentScreen_) {
        painter.fillRect(area, ground);
        return;
    }
    const bool picture = UsesFrontScreenBitmap();
    if (picture) {
        if (shell::IsSmallFrontScreen(frontScreen_.size())) {
            painter.fillRect(area, kSmallPictureBackground);
            const QPoint offset(std::max(0, (area.width() - frontScreen_.width()) / 2),
                                std::max(0, (area.height() - frontScreen_.height()) / 2));
            painter.drawImage(area.topLeft() + offset, frontScreen_);
        } else {
            PlaceFrontScreenBitmap();
            // A picture cut for a larger area than the frame's (the screen's size while the frame keeps
            // its template size) shows its middle; one cut for the area shows from its corner.
            QPoint origin = frontScreenOrigin_;
            if (!singleFrontScreen_)
                origin = QPoint(std::max(0, (frontScreen_.width() - area.width()) / 2),
                                std::max(0, (frontScreen_.height() - area.height()) / 2));
            QPoint at = area.topLeft();
            at += QPoint(std::max(0, (area.width() - frontScreen_.width()) / 2),
                         std::max(0, (area.height() - frontScreen_.height()) / 2));
            const QRect source(origin, area.size());
            const QRect shown = source.intersected(frontScreen_.rect());
            // The ground shows only where the picture leaves some of the area uncovered.
            if (!shown.translated(at - origin).contains(area)) painter.fillRect(area, ground);
            painter.drawImage(at, frontScreen_, source);
        }
        return;
    }
    painter.fillRect(area, frontScreenColour_);
    painter.setPen(Qt::white);
    painter.setFont(platform::MakeFont(QStringLiteral("Arial"), kTitleFontHeight, kTitleFontWeight));
    const int width = painter.fontMetrics().horizontalAdvance(frontScreenTitle_);
    // The baseline is counted from the top of the frame's client area, where the tool bar begins.
    const int clientTop = toolbar_ && view_ ? toolbar_->geometry().top() - view_->geometry().top() : 0;
    painter.drawText(
        QPoint(area.left() + area.width() / 2 - width / 2, area.top() + clientTop + kTitleBaseline),
        frontScreenTitle_);
}
