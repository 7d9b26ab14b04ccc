// text-outline FAMILY PIXELS WEIGHT TEXT: prints the outlines of TEXT set in FAMILY at PIXELS
// pixels and WEIGHT (a CSS weight, 400 normal, 700 bold) as SVG path data, with the start of the
// baseline at 0,0. The outlines are filled by the non-zero rule, as SVG fills by default.
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainterPath>
#include <cstdio>

namespace {

QByteArray Number(qreal value) {
    QByteArray text = QByteArray::number(value, 'f', 2);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

QByteArray Point(qreal x, qreal y) {
    return Number(x) + ',' + Number(y);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: text-outline FAMILY PIXELS WEIGHT TEXT\n");
        return 2;
    }
    const QString family = QString::fromUtf8(argv[1]);
    if (!QFontDatabase::families().contains(family)) {
        std::fprintf(stderr, "text-outline: no font family \"%s\" on this system\n", argv[1]);
        return 1;
    }
    QFont font(family);
    font.setPixelSize(QByteArray(argv[2]).toInt());
    font.setWeight(QFont::Weight(QByteArray(argv[3]).toInt()));
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath outline;
    outline.addText(QPointF(0, 0), font, QString::fromUtf8(argv[4]));

    QByteArray data;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element element = outline.elementAt(i);
        if (element.isMoveTo()) {
            if (!data.isEmpty()) data += "Z";
            data += 'M' + Point(element.x, element.y);
        } else if (element.isLineTo()) {
            data += 'L' + Point(element.x, element.y);
        } else if (element.isCurveTo()) {
            const QPainterPath::Element second = outline.elementAt(i + 1);
            const QPainterPath::Element end = outline.elementAt(i + 2);
            data += 'C' + Point(element.x, element.y) + ' ' + Point(second.x, second.y) + ' ' +
                    Point(end.x, end.y);
            i += 2;
        }
    }
    if (!data.isEmpty()) data += "Z";
    std::printf("%s\n", data.constData());
    return 0;
}
