/*
 * Paints the category screen into images and saves them as PNG files, using the INI blocks found
 * in the pictures' README. WriteCategoryScreens reads the README once and hands it to Screen for
 * each resolution and scale. Screen lets CScreenScaler convert positions and the font height to
 * the resolution, while the painter's own scale handles 1x and 2x. Painting runs from back to
 * front, so a later step covers what an earlier one drew.
 */
#include "category_screen_mock.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "picture_readme.h"
#include "shared/screen_scaler.h"

namespace shots {

namespace {

// What the menu, tool and status bars leave of a screen for the category screen.
constexpr int kBarsHeight = 93;
// The screens drawn: resolution index and library.
struct Resolution {
    // Number handed to the scaler, not the row in the table: 1280 by 1024 is the third row but has
    // index 4.
    int index;
    // Full screen size; Screen takes the height of the bars off it.
    QSize screen;
    // Folder name under resolution from which the car picture is loaded.
    const char* library;
};
const Resolution kResolutions[] = {
    {0, {640, 480}, "ZOV640"}, {1, {800, 600}, "ZOV800"}, {4, {1280, 1024}, "ZOV1280"}};
constexpr int kTocGap = 2;
// In screen pixels before the painter's scale, so a callout line is 4 pixels wide in the 2x image.
constexpr int kCalloutWidth = 2;

// The face of a category button in its normal state, as the screen draws it.
void DrawFace(QPainter& painter, const QRect& r, const QColor& back) {
    // The fill stays one pixel inside the outline, and the outline skips the four corner pixels,
    // so the corners keep the background and look rounded. QRect::right() is left + width - 1, so
    // the lines lie on the last pixel within the rectangle.
    painter.fillRect(r.adjusted(1, 1, -1, -1), back);
    painter.setPen(Qt::black);
    painter.drawLine(r.left() + 1, r.top(), r.right() - 1, r.top());
    painter.drawLine(r.left() + 1, r.bottom(), r.right() - 1, r.bottom());
    painter.drawLine(r.left(), r.top() + 1, r.left(), r.bottom() - 1);
    painter.drawLine(r.right(), r.top() + 1, r.right(), r.bottom() - 1);
    // Light edge inside the outline, at the top and left. It stops at right - 2 and bottom - 2 to
    // leave the last pixel to the shadow.
    painter.setPen(Qt::white);
    painter.drawLine(r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1);
    painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 2);
    painter.setPen(QColor(128, 128, 128));
    // A shadow two pixels wide: the second line starts one pixel further in at both ends, which
    // gives the slanted joint with the light edge.
    for (int inset : {1, 2}) {
        painter.drawLine(r.right() - inset, r.top() + inset, r.right() - inset, r.bottom() - inset);
        painter.drawLine(r.left() + inset, r.bottom() - inset, r.right() - inset, r.bottom() - inset);
    }
}

// Returns one picture of the area below the bars, at scale times its size. All coordinates after
// painter.scale are in unscaled screen pixels.
QImage Screen(const QString& pictures, const picture_readme::Readme& readme, const Resolution& resolution,
              qreal scale) {
    const platform::IniDocument& zovbtn = readme.iniBlocks.value(QStringLiteral("ZOVBTN.INI"));
    const platform::IniDocument& zovIni = readme.iniBlocks.value(QStringLiteral("ZOV.INI"));
    CScreenScaler scaler(true);
    scaler.SetResolution(resolution.index);
    // 640 by 480 leaves 640 by 387, which becomes an image of 1280 by 774 at scale 2.
    const QSize screen(resolution.screen.width(), resolution.screen.height() - kBarsHeight);
    QImage image(screen * scale, QImage::Format_RGB32);
    const QString general = QStringLiteral("General");
    image.fill(QColor(picture_readme::IntValue(zovbtn, general, "BackgroundRed", 255),
                      picture_readme::IntValue(zovbtn, general, "BackgroundGreen", 255),
                      picture_readme::IntValue(zovbtn, general, "BackgroundBlue", 255)));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    // The car is drawn at its own default size because each library holds one made for its
    // resolution; only its offset goes through the scaler.
    QSvgRenderer car(pictures + "/../resolution/" + resolution.library + "/bitmaps/CATEGORY_CAR.svg");
    const QPoint offset = scaler.ScalePoint(QPoint(picture_readme::IntValue(zovbtn, "Bitmap", "xOffset", 0),
                                                   picture_readme::IntValue(zovbtn, "Bitmap", "yOffset", 0)));
    car.render(&painter, QRectF(offset, car.defaultSize()));
    // The buttons as the screen scales them: positions and points by the factors, the font by its height.
    platform::IniDocument scaledFont = zovIni;
    const int fontHeight = picture_readme::IntValue(zovIni, "Category Button", "FontHeight", 20);
    // Changed in a copy and before Buttons and ButtonFont are called, so that both work with the
    // same scaled height.
    scaledFont.setValue("Category Button", "FontHeight", QString::number(scaler.ScaleFontHeight(fontHeight)));
    auto buttons = picture_readme::Buttons(zovbtn, scaledFont);
    for (auto& button : buttons) {
        // Moves the button without resizing it: its width and height stay as Buttons gave them.
        button.rect.moveTopLeft(scaler.ScalePoint(button.rect.topLeft()));
        for (QPoint& point : button.line)
            point = scaler.ScalePoint(point);
    }
    const QColor calloutColour(picture_readme::IntValue(zovbtn, "Callout Line", "Red", 0),
                               picture_readme::IntValue(zovbtn, "Callout Line", "Green", 0),
                               picture_readme::IntValue(zovbtn, "Callout Line", "Blue", 0));
    painter.setPen(QPen(calloutColour, kCalloutWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Lines come before the faces, so a line end that reaches under a button is hidden by it.
    for (const auto& button : buttons) {
        // Starts at 1 to join each point with the one before; a button with no points or a single
        // one gets no line.
        for (size_t i = 1; i < button.line.size(); ++i)
            painter.drawLine(button.line[i - 1], button.line[i]);
    }
    // Switched off so that the one-pixel edges of the faces stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFont font = picture_readme::ButtonFont(scaledFont);
    for (const auto& button : buttons) {
        // The button's colour number selects the pair of keys: 3 reads BackColor3 and TextColor3,
        // with white on dark blue as the fallback.
        const QString n = QString::number(button.color);
        const QColor back =
            picture_readme::ColorValue(zovIni, "Category Button", "BackColor" + n, QColor(0, 0, 128));
        const QColor fore = picture_readme::ColorValue(zovIni, "Category Button", "TextColor" + n, Qt::white);
        DrawFace(painter, button.rect, back);
        painter.setFont(font);
        painter.setPen(fore);
        painter.drawText(button.rect, Qt::AlignCenter | Qt::TextSingleLine, button.name);
    }
    const QPoint toc = scaler.ScalePoint(QPoint(picture_readme::IntValue(zovbtn, "TOC Button", "Left", 571),
                                                picture_readme::IntValue(zovbtn, "TOC Button", "Top", 281)));
    QSvgRenderer tocPicture(pictures + "/TOCU.svg");
    QSvgRenderer topTenPicture(pictures + "/TOP10U.svg");
    tocPicture.render(&painter, QRectF(toc, tocPicture.defaultSize()));
    // Placed leftwards from the TOC picture. With toc.x() at 571 and a picture 40 wide, it starts
    // at 571 - 2 - 40 = 529.
    const QPoint topTen(toc.x() - kTocGap - topTenPicture.defaultSize().width(), toc.y());
    topTenPicture.render(&painter, QRectF(topTen, topTenPicture.defaultSize()));
    return image;
}

}  // namespace

// Returns the number of images saved. Without a ZOVBTN.INI block there are no buttons to place, so
// nothing is drawn and the result is 0.
int WriteCategoryScreens(const QString& pictures, const QString& out) {
    const picture_readme::Readme readme = picture_readme::Read(pictures + "/README.md");
    if (!readme.iniBlocks.contains(QStringLiteral("ZOVBTN.INI"))) return 0;
    int written = 0;
    for (const Resolution& resolution : kResolutions) {
        for (qreal scale : {1.0, 2.0}) {
            // Only the 640 by 480 screen is drawn at 2x too, which makes four images in all.
            if (resolution.index != 0 && scale != 1.0) continue;
            const QImage image = Screen(pictures, readme, resolution, scale);
            // The name carries the screen width, not the image width: category_screen_640_2x.png
            // is 1280 pixels wide.
            const QString name = QStringLiteral("%1/category_screen_%2_%3x.png")
                                     .arg(out)
                                     .arg(resolution.screen.width())
                                     .arg(int(scale));
            written += image.save(name) ? 1 : 0;
        }
    }
    return written;
}

}  // namespace shots
