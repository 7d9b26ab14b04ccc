#include "category_screen_mock.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

#include "picture_readme.h"

namespace shots {

namespace {

// The screen rectangle of a 640 by 480 frame: what the menu, tool and status bars leave.
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 387;
constexpr int kTocGap = 2;
constexpr int kCalloutWidth = 2;

// The face of a category button in its normal state, as the screen draws it.
void DrawFace(QPainter& painter, const QRect& r, const QColor& back) {
    painter.fillRect(r.adjusted(1, 1, -1, -1), back);
    painter.setPen(Qt::black);
    painter.drawLine(r.left() + 1, r.top(), r.right() - 1, r.top());
    painter.drawLine(r.left() + 1, r.bottom(), r.right() - 1, r.bottom());
    painter.drawLine(r.left(), r.top() + 1, r.left(), r.bottom() - 1);
    painter.drawLine(r.right(), r.top() + 1, r.right(), r.bottom() - 1);
    painter.setPen(Qt::white);
    painter.drawLine(r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1);
    painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 2);
    painter.setPen(QColor(128, 128, 128));
    for (int inset : {1, 2}) {
        painter.drawLine(r.right() - inset, r.top() + inset, r.right() - inset, r.bottom() - inset);
        painter.drawLine(r.left() + inset, r.bottom() - inset, r.right() - inset, r.bottom() - inset);
    }
}

QImage Screen(const QString& pictures, const picture_readme::Readme& readme, qreal scale) {
    const platform::IniDocument& zovbtn = readme.iniBlocks.value(QStringLiteral("ZOVBTN.INI"));
    const platform::IniDocument& zovIni = readme.iniBlocks.value(QStringLiteral("ZOV.INI"));
    QImage image(QSize(kScreenWidth, kScreenHeight) * scale, QImage::Format_RGB32);
    const QString general = QStringLiteral("General");
    image.fill(QColor(picture_readme::IntValue(zovbtn, general, "BackgroundRed", 255),
                      picture_readme::IntValue(zovbtn, general, "BackgroundGreen", 255),
                      picture_readme::IntValue(zovbtn, general, "BackgroundBlue", 255)));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    QSvgRenderer car(pictures + "/CATEGORY_CAR.svg");
    const QPoint offset(picture_readme::IntValue(zovbtn, "Bitmap", "xOffset", 0),
                        picture_readme::IntValue(zovbtn, "Bitmap", "yOffset", 0));
    car.render(&painter, QRectF(offset, car.defaultSize()));
    const auto buttons = picture_readme::Buttons(zovbtn, zovIni);
    const QColor calloutColour(picture_readme::IntValue(zovbtn, "Callout Line", "Red", 0),
                               picture_readme::IntValue(zovbtn, "Callout Line", "Green", 0),
                               picture_readme::IntValue(zovbtn, "Callout Line", "Blue", 0));
    painter.setPen(QPen(calloutColour, kCalloutWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto& button : buttons) {
        for (size_t i = 1; i < button.line.size(); ++i)
            painter.drawLine(button.line[i - 1], button.line[i]);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFont font = picture_readme::ButtonFont(zovIni);
    for (const auto& button : buttons) {
        const QString n = QString::number(button.color);
        const QColor back =
            picture_readme::ColorValue(zovIni, "Category Button", "BackColor" + n, QColor(0, 0, 128));
        const QColor fore = picture_readme::ColorValue(zovIni, "Category Button", "TextColor" + n, Qt::white);
        DrawFace(painter, button.rect, back);
        painter.setFont(font);
        painter.setPen(fore);
        painter.drawText(button.rect, Qt::AlignCenter | Qt::TextSingleLine, button.name);
        std::printf("%-16s %3d,%3d %3dx%2d\n", qPrintable(button.name), button.rect.x(), button.rect.y(),
                    button.rect.width(), button.rect.height());
    }
    const QPoint toc(picture_readme::IntValue(zovbtn, "TOC Button", "Left", 571),
                     picture_readme::IntValue(zovbtn, "TOC Button", "Top", 281));
    QSvgRenderer tocPicture(pictures + "/TOCU.svg");
    QSvgRenderer topTenPicture(pictures + "/TOP10U.svg");
    tocPicture.render(&painter, QRectF(toc, tocPicture.defaultSize()));
    const QPoint topTen(toc.x() - kTocGap - topTenPicture.defaultSize().width(), toc.y());
    topTenPicture.render(&painter, QRectF(topTen, topTenPicture.defaultSize()));
    return image;
}

}  // namespace

int WriteCategoryScreens(const QString& pictures, const QString& out) {
    const picture_readme::Readme readme = picture_readme::Read(pictures + "/README.md");
    if (!readme.iniBlocks.contains(QStringLiteral("ZOVBTN.INI"))) return 0;
    int written = 0;
    for (qreal scale : {1.0, 2.0}) {
        const QImage image = Screen(pictures, readme, scale);
        written += image.save(QStringLiteral("%1/category_screen_%2x.png").arg(out).arg(int(scale))) ? 1 : 0;
    }
    return written;
}

}  // namespace shots
