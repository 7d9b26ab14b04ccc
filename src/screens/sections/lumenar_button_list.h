// The help buttons of the sections screen as lumenar.ini lists them, without their widgets: up to
// eight items in the order read, each with its picture and help file stem, its frame type, its help
// context and its place. lumenar.ini (host directory) names a section "MAKE|SECTION TITLE"; each key
// is a candidate button, whose value is a type character other than '0', a comma, and the help
// context in decimal ("1,25": frame type 1, context 25; 0 opens the help file's index, a negative
// context opens nothing). The first eight characters of the key name the picture (.BMP, host
// directory) and the help file (.HLP, the disc's Lumenar directory), so keys that share them share
// both files.
#pragma once

#include <QRect>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct CLumenarButtonItem {
    static constexpr int kFileStemLength = 8;

    QString name;
    QChar type;
    int controlId = 0;
    QRect rect;
    int16_t helpContext = 0;

    QString FileStem() const { return name.left(kFileStemLength); }
};

class CLumenarButtonList {
public:
    static constexpr int kMaxButtons = 8;
    static constexpr int kFirstControlId = 8000;
    // The part of a value that is read.
    static constexpr int kValueLength = 6;

    struct ButtonValue {
        QChar type;
        int16_t helpContext = 0;
    };
    // The type and help context of a value of the listed form; nothing for any other value.
    static std::optional<ButtonValue> ParseValue(const QString& value);

    // Appends an item for a key and its value unless the value is not of the form, the list is full
    // or an item has that name already (compared with regard to case). True when appended.
    bool Append(const QString& name, const QString& value);

    // Gives the items their control identifiers and places: two columns at the right edge of the
    // client rectangle, four rows from the top, in list order. The distances are those of a
    // 640 by 480 screen, multiplied by scale (x and y); a button keeps its 56 by 40 shape, at the
    // smaller of the two factors.
    void LayoutButtons(const QRect& client, const QSizeF& scale = QSizeF(1.0, 1.0));

    // Look-ups: the item found becomes current. FindByName is true when an item has that name;
    // FindById leaves the current item as it was when no item has the identifier.
    bool FindByName(const QString& name);
    bool FindById(int controlId);
    const CLumenarButtonItem* Current() const;

    const std::vector<CLumenarButtonItem>& Items() const { return items_; }
    bool IsEmpty() const { return items_.empty(); }

private:
    std::vector<CLumenarButtonItem> items_;
    std::optional<size_t> current_;
};
