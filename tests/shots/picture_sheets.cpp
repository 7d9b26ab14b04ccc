/*
 * Renders SVG pictures and arranges them into PNG files: labelled sheets, tool bars, cuts of the
 * front screens and an icon in several sizes. RenderPicture does the loading for all but the tool
 * bars, which load their icons through QIcon, and its null image is the sign to leave a picture
 * out. Save reports success, and the public writers add that up into the number of files they
 * return. A QApplication must exist first, because the light palette comes from its style and the
 * tool bars are widgets.
 */
#include "picture_sheets.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QSvgRenderer>
#include <QToolBar>
#include <vector>

#include "shared/bitmap_buttons.h"

namespace shots {

namespace {

constexpr int kMargin = 12;
constexpr int kLabelWidth = 190;
constexpr int kGap = 10;
// Whole number, so that each source pixel becomes an even 3 by 3 block.
constexpr int kZoom = 3;
// Room reckoned for one tool bar entry, for an icon 50 wide plus its frame. Separators count as
// much: the 13 entries of the front bar give 13 * 60 + 24 = 804 pixels.
constexpr int kButtonWidth = 60;
constexpr int kBarPadding = 24;
const QColor kSheetLight(236, 236, 236);
const QColor kSheetDark(45, 45, 48);

// One sheet: file is the PNG name without its ending, pattern a regular expression matched against
// picture names without .svg. A picture that fits no pattern appears on no sheet.
struct Group {
    const char* file;
    const char* pattern;
};

// Sheets and the picture names each holds.
const Group kGroups[] = {
    {"sheet_main_tool_bar", "^149_"},
    {"sheet_figure_tool_bar", "^FIGURETOOL_"},
    {"sheet_article_bar", "^(SRCHNXT|PREVART|NXTART|FIGBTN|TBLEBTN|HEADBTN)[UDX]$"},
    {"sheet_category_keys", "^(TOC|TOP10)[UDFX]$"},
    {"sheet_prom", "^PROM[UDFX]$"},
    {"sheet_vehicle_toggles", "^(P?REPAIR|P?ESTIMATE|IDB_BTN_)"},
    {"sheet_help_frames", "^(8008|8009|8010|8011|275|276)$"},
    {"sheet_screen_pictures", "^(131|CATEGORY_CAR)$"},
};

// Puts the picture on a plain ground after swapping its button colours for those of the palette.
// It works on a converted copy, so the caller can use the same picture again for the other ground.
QImage OnGround(const QImage& picture, const QColor& ground, const QPalette& palette) {
    QImage mapped = picture.convertToFormat(QImage::Format_ARGB32);
    CStateBitmapButton::MapButtonColours(mapped, palette);
    QImage out(mapped.size(), QImage::Format_RGB32);
    out.fill(ground);
    QPainter painter(&out);
    painter.drawImage(0, 0, mapped);
    return out;
}

// False when the file cannot be written; callers then leave it out of their count.
bool Save(const QImage& image, const QString& out, const QString& name) {
    return image.save(out + "/" + name + ".png");
}

// A picture with its rows: name, then 1x light, 1x dark, 2x light, 2x dark; zoomed, the 1x
// pictures only, each pixel shown three times as large.
int WriteSheet(const QString& folder, const QStringList& names, const QString& out, const QString& file,
               bool zoomed) {
    // The images are all made and measured first, because the sheet's size must be known before
    // anything can be painted on it.
    std::vector<std::vector<QImage>> rows;
    int width = 0;
    int height = kMargin;
    for (const QString& name : names) {
        std::vector<QImage> row;
        int rowWidth = kMargin + kLabelWidth;
        int rowHeight = 0;
        for (qreal scale : {1.0, 2.0}) {
            if (zoomed && scale != 1.0) continue;
            const QImage picture = RenderPicture(folder + "/" + name + ".svg", scale);
            if (picture.isNull()) continue;
            for (bool dark : {false, true}) {
                QImage image =
                    OnGround(picture, dark ? kSheetDark : kSheetLight, dark ? DarkPalette() : LightPalette());
                // Fast transformation repeats pixels instead of blending them, so single pixels
                // stay visible.
                if (zoomed)
                    image = image.scaled(image.size() * kZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
                row.push_back(image);
            }
        }
        for (const QImage& image : row) {
            rowWidth += image.width() + kGap;
            rowHeight = std::max(rowHeight, image.height());
        }
        // Left margin, label, then each image with a gap. A picture 50 wide gives images of 50,
        // 50, 100 and 100: 12 + 190 + 340 = 542, and the right margin makes 554.
        width = std::max(width, rowWidth + kMargin);
        height += rowHeight + kGap;
        // Added even when the picture did not load and the row is empty, because the painting loop
        // pairs rows[i] with names[i].
        rows.push_back(std::move(row));
    }
    // No name matched the group: no file is written.
    if (rows.empty()) return 0;
    QImage sheet(width, height + kMargin, QImage::Format_RGB32);
    sheet.fill(QColor(200, 204, 210));
    QPainter painter(&sheet);
    int y = kMargin;
    for (size_t i = 0; i < rows.size(); ++i) {
        int x = kMargin;
        int rowHeight = 0;
        for (const QImage& image : rows[i])
            rowHeight = std::max(rowHeight, image.height());
        painter.setPen(Qt::black);
        painter.drawText(QRect(x, y, kLabelWidth, rowHeight), Qt::AlignVCenter, names[int(i)]);
        x += kLabelWidth;
        for (const QImage& image : rows[i]) {
            painter.drawImage(x, y, image);
            x += image.width() + kGap;
        }
        y += rowHeight + kGap;
    }
    // Ends painting before the image is saved.
    painter.end();
    return Save(sheet, out, file) ? 1 : 0;
}

// Builds a bar from command numbers, where 0 stands for a separator and any other number completes
// the icon's file name: prefix 149_ and 701 give 149_701.svg. The bar has no parent, so the caller
// must delete it.
QToolBar* MakeToolBar(const QString& pictures, const QString& prefix, const std::vector<int>& commands,
                      const std::vector<int>& disabled, const QPalette& palette) {
    auto* bar = new QToolBar();
    bar->setPalette(palette);
    // Lets the bar paint its own background from the palette; otherwise the light and dark
    // pictures could show the transparent fill of Grab.
    bar->setAutoFillBackground(true);
    bar->setIconSize(QSize(50, 40));
    bar->setMovable(false);
    for (int command : commands) {
        if (command == 0) {
            bar->addSeparator();
            continue;
        }
        QAction* action =
            bar->addAction(QIcon(pictures + "/" + prefix + QString::number(command) + ".svg"), "");
        // Enabled unless listed in disabled; Qt draws the greyed icon itself.
        action->setEnabled(std::find(disabled.begin(), disabled.end(), command) == disabled.end());
    }
    // Wide enough for every button, so that none goes behind the extension arrow.
    bar->resize(int(commands.size()) * kButtonWidth + kBarPadding, bar->sizeHint().height());
    return bar;
}

QImage Grab(QWidget* widget, qreal scale) {
    QImage image(widget->size() * scale, QImage::Format_ARGB32_Premultiplied);
    // Must be set before render: the widget then paints in its own coordinates onto scale times as
    // many pixels. A bar 804 wide fills 1608 pixels at 2x instead of half the image.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget->render(&image);
    return image;
}

}  // namespace

QPalette LightPalette() {
    // Asks the style, not the application's palette, so a palette set on the application does not
    // reach the light pictures.
    return QApplication::style()->standardPalette();
}

QPalette DarkPalette() {
    // Qt derives the remaining roles from these two colours, button first and window second; the
    // text and base colours are then set explicitly.
    QPalette p(QColor(60, 60, 64), QColor(45, 45, 48));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    return p;
}

QImage RenderPicture(const QString& file, qreal scale) {
    QSvgRenderer renderer(file);
    // A file that does not load or has no size gives a null image, which callers test with
    // isNull().
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) return {};
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before a picture with transparent
    // parts is drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Without a target rectangle the renderer fills the whole image, so the image's size sets the
    // scale and 2x is drawn from the vector shapes rather than enlarged.
    renderer.render(&painter);
    return image;
}

int WriteSheets(const QString& pictures, const QString& out) {
    // Sorted by name, so the rows of a sheet keep the same order from run to run.
    const QStringList all = QDir(pictures).entryList({"*.svg"}, QDir::Files, QDir::Name);
    int written = 0;
    for (const Group& group : kGroups) {
        const QRegularExpression pattern(group.pattern);
        QStringList names;
        for (const QString& file : all) {
            // Takes off the four characters of .svg, since the patterns end at the bare name.
            const QString name = file.chopped(4);
            if (pattern.match(name).hasMatch()) names << name;
        }
        written += WriteSheet(pictures, names, out, group.file, false);
        // The second sheet of the group, zoomed; with both written, eight groups give 16 files.
        written += WriteSheet(pictures, names, out, QString(group.file) + "_pixels", true);
    }
    return written;
}

int WriteToolBars(const QString& pictures, const QString& out) {
    // The front screen (Home and Previous Screen disabled) and an article reached by a link.
    const std::vector<int> front = {701, 715, 716, 0, 704, 705, 0, 123, 0, 5, 710, 732, 703};
    const std::vector<int> article = {701, 715, 730, 731, 0, 32782, 0, 728, 32900, 0, 5, 732, 703};
    const std::vector<int> more = {717, 124, 32801};
    const std::vector<int> figure = {32787, 0,     32777, 32778, 32779, 0, 32857, 32859, 32858,
                                     0,     32780, 32781, 0,     32782, 0, 32860, 0,     703};
    struct Bar {
        const char* name;
        const char* prefix;
        // Points to one of the vectors above, which live until the function returns and so outlast
        // the table.
        const std::vector<int>* commands;
        std::vector<int> disabled;
    };
    const Bar bars[] = {{"toolbar_front", "149_", &front, {715, 716, 705}},
                        {"toolbar_article", "149_", &article, {}},
                        {"toolbar_other", "149_", &more, {124}},
                        {"toolbar_figure", "FIGURETOOL_", &figure, {32780}}};
    int written = 0;
    for (const Bar& bar : bars) {
        for (bool dark : {false, true}) {
            for (qreal scale : {1.0, 2.0}) {
                // A new bar for each palette and scale, deleted once its picture is taken: four
                // bars in two palettes and two scales make 16 pictures.
                QToolBar* widget = MakeToolBar(pictures, bar.prefix, *bar.commands, bar.disabled,
                                               dark ? DarkPalette() : LightPalette());
                // Gives names such as toolbar_front_dark_2x.
                const QString name =
                    QString("%1_%2_%3x").arg(bar.name, dark ? "dark" : "light").arg(int(scale));
                written += Save(Grab(widget, scale), out, name) ? 1 : 0;
                delete widget;
            }
        }
    }
    return written;
}

int WriteFrontScreens(const QString& bitmaps, const QString& out) {
    int written = 0;
    // Point of the whole picture that stays in the middle of every cut.
    const QPoint centre(640, 478);
    // What the client area between tool bar and status bar leaves of the screen.
    const QSize cuts[] = {{640, 387}, {800, 445}, {1024, 610}};
    for (const char* name : {"front_screen_256", "front_screen_16"}) {
        const QImage whole = RenderPicture(bitmaps + "/" + name + ".svg", 1.0);
        if (whole.isNull()) continue;
        written += Save(whole.scaled(whole.size() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation), out,
                        QString("%1_whole_half").arg(name))
                       ? 1
                       : 0;
        for (const QSize& cut : cuts) {
            // Half the cut is taken off the centre, in whole numbers: 640 by 387 starts at 640 -
            // 320 = 320 and 478 - 193 = 285.
            const QRect area(centre - QPoint(cut.width() / 2, cut.height() / 2), cut);
            written += Save(whole.copy(area), out, QString("%1_cut_%2").arg(name).arg(cut.width())) ? 1 : 0;
        }
    }
    return written;
}

int WriteIconSizes(const QString& icon, const QString& out, const QString& file) {
    // A trial rendering, so that a missing icon gives 0 instead of an empty sheet.
    if (RenderPicture(icon, 1.0).isNull()) return 0;
    // Two bands 70 high, light above dark. The largest icon reaches from 5 to 69 and so stays
    // within its band.
    QImage sheet(16 + 24 + 32 + 48 + 64 + 128 + 70, 140, QImage::Format_RGB32);
    sheet.fill(kSheetLight);
    QPainter painter(&sheet);
    painter.fillRect(QRect(0, 70, sheet.width(), 70), kSheetDark);
    int x = 5;
    for (int size : {16, 24, 32, 48, 64}) {
        // The factor assumes an icon drawn at 64 by 64: 16 / 64.0 = 0.25 gives 16 pixels. The
        // divisor must be a floating-point number, as whole-number division would give 0 for the
        // sizes below 64.
        const QImage scaled = RenderPicture(icon, size / 64.0);
        painter.drawImage(x, 5, scaled);
        // The same picture 70 lower, at the same place within the dark band.
        painter.drawImage(x, 75, scaled);
        x += size + 10;
    }
    painter.end();
    return Save(sheet, out, file) ? 1 : 0;
}

}  // namespace shots
