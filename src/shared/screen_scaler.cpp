#include "shared/screen_scaler.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <limits>
#include <new>

#include "platform/ini_file.h"

CScreenScaler* g_pScreenScaler = nullptr;

namespace {

constexpr int kTemplateWidth = 640;
constexpr int kTemplateHeight = 480;

// The screen sizes the program knows, by resolution index; index 0 also stands for any other size.
constexpr QSize kResolutions[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 960}, {1280, 1024}};
constexpr int kResolutionCount = static_cast<int>(std::size(kResolutions));
constexpr int kStandardResolutionCount = 4;  // 1280 x 1024 is not one of them

constexpr const char* kSystemIni = "system.ini";
constexpr const char* kSmallFontsFile = "vgasys.fon";

QSize g_screenOverride;

}  // namespace

CScreenScaler::CScreenScaler(bool enabled) : enabled_(enabled) {
    ResetToScreen();
}

void CScreenScaler::SetScreenSizeOverride(const QSize& size) {
    g_screenOverride = size;
}

void CScreenScaler::ResetToScreen() {
    QSize size = g_screenOverride;
    if (!size.isValid()) {
        const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                    ? QGuiApplication::primaryScreen()
                                    : nullptr;
        if (!screen) {
            width_ = kTemplateWidth;
            height_ = kTemplateHeight;
            xScale_ = yScale_ = 1.0f;
            return;
        }
        size = screen->size();
    }
    width_ = size.width();
    height_ = size.height();
    if (enabled_) {
        xScale_ = static_cast<float>(width_) * (1.0f / kTemplateWidth);
        yScale_ = static_cast<float>(height_) * (1.0f / kTemplateHeight);
    } else {
        xScale_ = yScale_ = 1.0f;
    }
}

void CScreenScaler::SetResolution(int index) {
    if (!enabled_) {
        xScale_ = yScale_ = 1.0f;
        return;
    }
    const QSize size = index >= 0 && index < kResolutionCount ? kResolutions[index] : kResolutions[0];
    width_ = size.width();
    height_ = size.height();
    xScale_ = static_cast<float>(width_) / kTemplateWidth;
    yScale_ = static_cast<float>(height_) / kTemplateHeight;
}

void CScreenScaler::AdjustScale(float d) {
    xScale_ *= 1.0f + d;
    const float aspect = width_ > 0 ? static_cast<float>(height_) / static_cast<float>(width_) : 1.0f;
    yScale_ *= 1.0f + d * aspect;
}

int16_t CScreenScaler::RoundScaled(float value, float factor) const {
    // Halves go up for sizes; negative values (character heights) move toward zero.
    const float scaled = std::trunc(value * factor + 0.5f);
    constexpr float kLow = std::numeric_limits<int16_t>::min();
    constexpr float kHigh = std::numeric_limits<int16_t>::max();
    if (!(scaled >= kLow)) return std::numeric_limits<int16_t>::min();  // also NaN
    if (scaled > kHigh) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(scaled);
}

void CScreenScaler::ScaleRect(int& left, int& top, int& right, int& bottom) const {
    if (!enabled_ || IsUnit()) return;
    left = RoundScaled(static_cast<float>(left), xScale_);
    right = RoundScaled(static_cast<float>(right), xScale_);
    top = RoundScaled(static_cast<float>(top), yScale_);
    bottom = RoundScaled(static_cast<float>(bottom), yScale_);
}

QRect CScreenScaler::ScaleRect(const QRect& rect) const {
    int left = rect.left();
    int top = rect.top();
    int right = rect.right() + 1;
    int bottom = rect.bottom() + 1;
    ScaleRect(left, top, right, bottom);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QPoint CScreenScaler::ScalePoint(const QPoint& point) const {
    if (!enabled_) return point;
    return {RoundScaled(static_cast<float>(point.x()), xScale_),
            RoundScaled(static_cast<float>(point.y()), yScale_)};
}

int CScreenScaler::ScaleFontHeight(int height) const {
    if (!enabled_ || IsUnit()) return height;
    return RoundScaled(static_cast<float>(height), yScale_);
}

int CScreenScaler::ScaleLineHeight(int height) const {
    return ScaleY(height);
}

int CScreenScaler::ScaleY(int value) const {
    if (!enabled_) return value;
    return RoundScaled(static_cast<float>(value), yScale_);
}

int CScreenScaler::GetResolutionIndex() const {
    for (int i = 0; i < kResolutionCount; ++i) {
        if (kResolutions[i] == QSize(width_, height_)) return i;
    }
    return 0;
}

bool CScreenScaler::Is640x480() const {
    return QSize(width_, height_) == kResolutions[0];
}

bool CScreenScaler::IsStandardResolution() const {
    for (int i = 0; i < kStandardResolutionCount; ++i) {
        if (kResolutions[i] == QSize(width_, height_)) return true;
    }
    return false;
}

bool CScreenScaler::IsLargeFonts() const {
    const QString fonts = platform::GetProfileString(kSystemIni, "boot", "fonts.fon", kSmallFontsFile);
    return !fonts.isEmpty() && fonts.compare(kSmallFontsFile, Qt::CaseInsensitive) != 0;
}

CScreenScaler* CreateScreenScaler(bool enabled) {
    return new (std::nothrow) CScreenScaler(enabled);
}

void DeleteScreenScaler(CScreenScaler* scaler) {
    if (scaler == g_pScreenScaler) g_pScreenScaler = nullptr;
    delete scaler;
}
