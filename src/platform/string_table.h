// String tables and resource libraries.
//
// The program's own string table is compiled in from resources/strings/*.txt. A resource library
// (the product library "RVKRES.DLL", the resolution libraries) is a Qt resource file that is loaded by
// name; it holds strings.txt (same form), and pictures under bitmaps/ and icons/. No code is ever
// loaded from a library. Its structure is checked before Qt sees it; names inside it are found
// without regard to case and cannot lead out of the library.
//
// Table text form, one string a line: the decimal identifier, one tab, the text. In the text
// \n, \t and \\ stand for a line feed, a tab and a backslash. Lines that begin with '#' are comments.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class StringTable {
public:
    // Adds the strings of a table text; later entries replace earlier ones. False on a malformed line.
    bool addText(const QByteArray& text);
    std::optional<QString> get(unsigned id) const;
    int size() const { return static_cast<int>(strings_.size()); }

private:
    QHash<unsigned, QString> strings_;
};

// The program's own table (the same in both programs).
const StringTable& ProgramStrings();
// A string of the program's table, or empty when it does not exist.
QString ProgramString(unsigned id);

class ResourceLibrary {
public:
    ~ResourceLibrary();
    // Loads a library file by DOS path. On failure returns null and sets the load error
    // (2 file not found, 11 not a resource library).
    static std::unique_ptr<ResourceLibrary> Load(const QString& dosPath, int* error = nullptr);

    QString fileName() const { return dosPath_; }
    std::optional<QString> string(unsigned id) const;
    // A picture by resource name (SVG or PNG), drawn at its own size, or scaled when a size is given.
    QImage bitmap(const QString& name, const QSize& size = QSize()) const;
    bool hasBitmap(const QString& name) const;
    // The SVG text of a picture drawn from vector art; empty for other pictures and missing ones.
    QByteArray vectorSource(const QString& name) const;
    // Raw bytes of a file in the library ("help/...", "data/..."); empty when missing.
    QByteArray data(const QString& path) const;

private:
    // A folder of pictures as the library holds it: its resource path and its entries in name order.
    struct PictureFolder {
        QString path;
        QStringList names;
        QList<bool> files;
    };

    ResourceLibrary() = default;
    QString FindPicture(const QString& name) const;

    QString dosPath_;
    QString realPath_;
    QString mapRoot_;
    QByteArray rccData_;  // registered with QResource for the library's life
    StringTable strings_;
    // bitmaps/ and icons/, listed once: a library does not change while it is loaded.
    std::vector<PictureFolder> pictureFolders_;
};

}  // namespace platform
