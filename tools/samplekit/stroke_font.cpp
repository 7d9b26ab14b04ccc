/*
 * Draws text as polylines taken from a constant table that spells each glyph as digits on a small
 * grid. Both entry points look characters up through FindGlyph, so a text that StrokeFontCovers
 * accepts is drawn without any character left out. DrawStrokeText scales the grid to the wanted
 * height and places each character by its index in the text; nothing is kept between calls.
 */
#include "stroke_font.h"

#include <QLineF>
#include <QPainter>
#include <QPointF>
#include <QVector>
#include <cctype>

namespace samplekit {

namespace {

constexpr int kGridHeight = 6;
constexpr int kAdvance = 6;  // grid units from one character to the next

struct Glyph {
    char character;
    const char* strokes;  // strokes separated by blanks, each a run of points written as digit pairs x y
};

// 'A' runs through (0,6) (0,2) (2,0) (4,2) (4,6), then draws its bar from (0,4) to (4,4). y grows
// downwards: 0 is the top of a capital, 6 its foot.
constexpr Glyph kGlyphs[] = {
    {'A', "0602204246 0444"},
    {'B', "003041423303 334445360600"},
    {'C', "4130100105163645"},
    {'D', "00304145360600"},
    {'E', "40000646 0333"},
    {'F', "400006 0333"},
    {'G', "41301001051636454323"},
    {'H', "0006 4046 0343"},
    {'I', "1030 2026 1636"},
    {'J', "4045361605"},
    {'K', "0006 400346"},
    {'L', "000646"},
    {'M', "0600234046"},
    {'N', "06004640"},
    {'O', "103041453616050110"},
    {'P', "06003041423303"},
    {'Q', "103041453616050110 2446"},
    {'R', "06003041423303 3346"},
    {'S', "413010010213334445361605"},
    {'T', "0040 2026"},
    {'U', "000516364540"},
    {'V', "002640"},
    {'W', "0016233640"},
    {'X', "0046 4006"},
    {'Y', "002340 2326"},
    {'Z', "00400646"},
    {'0', "103041453616050110 4105"},
    {'1', "112026 1636"},
    {'2', "01103041420646"},
    {'3', "01103041423313 334445361605"},
    {'4', "300444 3036"},
    {'5', "4000033344453606"},
    {'6', "413010010516364544331304"},
    {'7', "004016"},
    {'8', "13020110304142331304051636454433"},
    {'9', "423313020110304145361605"},
    {' ', ""},
    {'-', "1333"},
    {'.', "2526"},
    {',', "2516"},
    {'/', "0640"},
    {'(', "30121436"},
    {')', "10323416"},
    {':', "2223 2526"},
    {'#', "1115 3135 0242 0444"},
    {'+', "2125 0343"},
    {'=', "0242 0444"},
    {'\'', "2021"},
    {'?', "01103041422324 2526"},
    {'%', "0640 0011 3546"},
};

const Glyph* FindGlyph(char c) {
    // toupper is undefined for negative values, which a plain char may hold for bytes above 127,
    // hence the cast.
    const char upper = char(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& glyph : kGlyphs)
        if (glyph.character == upper) return &glyph;
    return nullptr;
}

}  // namespace

bool StrokeFontCovers(QByteArrayView text) {
    for (char c : text)
        if (!FindGlyph(c)) return false;
    return true;
}

void DrawStrokeText(QPainter& painter, int x, int y, int capHeight, QByteArrayView text) {
    // A double, so that heights not divisible by 6 keep their proportions: capHeight 9 gives 1.5
    // pixels a unit and 9 pixels a character.
    const double unit = double(capHeight) / kGridHeight;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Glyph* glyph = FindGlyph(text[i]);
        // The position comes from i, so a skipped character still leaves its cell empty.
        if (!glyph) continue;
        const double left = x + double(i) * kAdvance * unit;
        const QByteArray strokes(glyph->strokes);
        // The blank's empty string splits into one empty stroke, which yields no points and draws
        // nothing.
        for (const QByteArray& stroke : strokes.split(' ')) {
            QVector<QPointF> points;
            for (qsizetype p = 0; p + 1 < stroke.size(); p += 2)
                points.append(QPointF(left + (stroke[p] - '0') * unit, y + (stroke[p + 1] - '0') * unit));
            if (points.size() == 1) points.append(points.front());
            if (points.size() >= 2) painter.drawPolyline(points.constData(), int(points.size()));
        }
    }
}

}  // namespace samplekit
