// CScreenScaler: the factors by which layouts designed for 640 by 480 are multiplied for the actual
// screen, the five screen sizes the program knows, and whether the display uses large fonts.
// One per program (g_pScreenScaler); with scaling off every factor is 1.0 and nothing changes.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>

class CScreenScaler {
public:
    explicit CScreenScaler(bool enabled);

    bool IsEnabled() const { return enabled_; }
    void ResetToScreen();
    void SetResolution(int index);
    void AdjustScale(float d);

    // Rectangles are in template pixels as left, top, right, bottom (QRect's right()/bottom() + 1).
    void ScaleRect(int& left, int& top, int& right, int& bottom) const;
    QRect ScaleRect(const QRect& rect) const;
    QPoint ScalePoint(const QPoint& point) const;
    // A font request's height (negative: character height; positive: cell height).
    int ScaleFontHeight(int height) const;
    int ScaleLineHeight(int height) const;
    int ScaleY(int value) const;

    QSize GetScreenSize() const { return {width_, height_}; }
    int GetResolutionIndex() const;
    bool Is640x480() const;
    bool IsStandardResolution() const;
    bool IsLargeFonts() const;

    float xScale() const { return xScale_; }
    float yScale() const { return yScale_; }

    // The size the scaler measures as "the screen"; tests and screenshots force one.
    static void SetScreenSizeOverride(const QSize& size);

private:
    int16_t RoundScaled(float value, float factor) const;
    bool IsUnit() const { return xScale_ == 1.0f && yScale_ == 1.0f; }

    float xScale_ = 1.0f;
    float yScale_ = 1.0f;
    bool enabled_ = false;
    int width_ = 640;
    int height_ = 480;
};

CScreenScaler* CreateScreenScaler(bool enabled);
void DeleteScreenScaler(CScreenScaler* scaler);

extern CScreenScaler* g_pScreenScaler;
