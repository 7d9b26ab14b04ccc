// What resources/pictures/README.md tells the rest of the system: the picture files it lists and
// the INI text it proposes (a fenced ```ini block whose first line is "; FILE.INI"), and the
// category screen's button layout computed from that text as the screen computes it.
// Header-only, for the picture test and the picture shots tool.
#pragma once

#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/fonts.h"
#include "platform/ini_document.h"

namespace picture_readme {

struct Readme {
    bool read = false;
    QStringList files;                               // every `NAME.svg` named
    QMap<QString, platform::IniDocument> iniBlocks;  // by upper-case file name
};

inline Readme Read(const QString& path) {
    Readme readme;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return readme;
    const QString text = QString::fromUtf8(file.readAll());
    readme.read = true;
    static const QRegularExpression svgName(QStringLiteral("`([A-Za-z0-9_]+\\.svg)`"));
    for (auto it = svgName.globalMatch(text); it.hasNext();)
        readme.files << it.next().captured(1);
    readme.files.removeDuplicates();
    static const QRegularExpression block(QStringLiteral("```ini\\n; *([A-Za-z0-9_.]+)\\n(.*?)```"),
                                          QRegularExpression::DotMatchesEverythingOption);
    for (auto it = block.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        readme.iniBlocks.insert(match.captured(1).toUpper(),
                                platform::IniDocument::parse(match.captured(2).toUtf8()));
    }
    return readme;
}

inline int IntValue(const platform::IniDocument& ini, const QString& section, const QString& key,
                    int fallback) {
    bool ok = false;
    const int value = ini.value(section, key).value_or(QString()).toInt(&ok);
    return ok ? value : fallback;
}

inline QColor ColorValue(const platform::IniDocument& ini, const QString& section, const QString& key,
                         const QColor& fallback) {
    const QStringList parts = ini.value(section, key).value_or(QString()).split(u',');
    if (parts.size() != 3) return fallback;
    return QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt());
}

struct CategoryButton {
    QString name;
    int color = 0;
    QRect rect;                // where the screen puts it, at 640 by 480
    std::vector<QPoint> line;  // the callout points the screen draws, in order
};

// The button font of ZOV.INI [Category Button].
inline QFont ButtonFont(const platform::IniDocument& zovIni) {
    const QString section = QStringLiteral("Category Button");
    const QString face = zovIni.value(section, QStringLiteral("FontName")).value_or(QStringLiteral("Arial"));
    const int bold = IntValue(zovIni, section, QStringLiteral("FontBold"), 1);
    return platform::MakeFont(face, IntValue(zovIni, section, QStringLiteral("FontHeight"), 20),
                              bold ? 700 : 500);
}

// The buttons of ZOVBTN.INI laid out as the category screen lays them out unscaled: the name's
// width plus WidthAdjust by the character height plus HeightAdjust, at Left and Top; the callout
// runs through the three points and stops at the first with x <= 0 or y < 1.
inline std::vector<CategoryButton> Buttons(const platform::IniDocument& zovbtn,
                                           const platform::IniDocument& zovIni) {
    const QFontMetrics metrics(ButtonFont(zovIni));
    const QString fontSection = QStringLiteral("Category Button");
    const int height = metrics.height() + IntValue(zovIni, fontSection, QStringLiteral("HeightAdjust"), 10);
    const int widthAdd = IntValue(zovIni, fontSection, QStringLiteral("WidthAdjust"), 20);
    std::vector<CategoryButton> buttons;
    const int count = IntValue(zovbtn, QStringLiteral("General"), QStringLiteral("ButtonCount"), 0);
    for (int n = 1; n <= count; ++n) {
        const QString section = QStringLiteral("Button%1").arg(n);
        CategoryButton button;
        button.name = zovbtn.value(section, QStringLiteral("Name")).value_or(QString());
        button.color = IntValue(zovbtn, section, QStringLiteral("Color"), 0);
        const QPoint topLeft(IntValue(zovbtn, section, QStringLiteral("Left"), 0),
                             IntValue(zovbtn, section, QStringLiteral("Top"), 0));
        button.rect = QRect(topLeft, QSize(metrics.horizontalAdvance(button.name) + widthAdd, height));
        for (int p = 1; p <= 3; ++p) {
            const QPoint point(IntValue(zovbtn, section, QStringLiteral("Point%1x").arg(p), 0),
                               IntValue(zovbtn, section, QStringLiteral("Point%1y").arg(p), 0));
            if (point.x() <= 0 || point.y() < 1) break;
            button.line.push_back(point);
        }
        buttons.push_back(button);
    }
    return buttons;
}

}  // namespace picture_readme
