// Fonts. The programs name their fonts as the old systems did (face, cell height, weight); one
// function turns that into a QFont. Arial is Liberation Sans, Times New Roman is Liberation Serif,
// Courier New is Liberation Mono, and the article table face "VYTable" is DejaVu Sans Mono, whose
// text is taken through the code-page-437 table of VyTableChar so that box lines join across rows.
#pragma once

#include <QFont>
#include <QString>
#include <thread>

namespace platform {

// height: as a font request gives it: negative, the character height in pixels; positive, the cell
// height (character plus internal leading); 0, a default size. weight: 100 to 900 (400 normal, 700 bold).
QFont MakeFont(const QString& face, int height, int weight, bool italic = false, bool underline = false);

// The font family that a face name maps to.
QString MappedFamily(const QString& face);

// True for the faces whose text is in code page 437 (VYTable).
bool IsVyTableFace(const QString& face);
// The character that a byte of VYTable text shows: code page 437, with the copyright sign at 0xA9 and
// the symbols that article text moves (arrows, triangles, not signs, guillemets) at 136 to 147 (but
// 145), 157 and 158.
QChar VyTableChar(unsigned char byte);

// Starts reading the system's font configuration on a thread of its own. Called first thing in a
// program's main(), before the QGuiApplication exists: the configuration takes longer to read than
// the application object to build, and FontPreparation waits for it instead of reading it again.
void StartFontConfiguration();
// Waits until the configuration that StartFontConfiguration reads is the current one (at once when it
// was not started). A thread's first text must come after it: a font database that finds no current
// configuration reads the whole configuration a second time itself.
void WaitForFontConfiguration();

// Loads the font database and measures the program's face on a worker thread, so that the program
// can build its windows meanwhile; the first font it measures or draws waits for the database
// instead of loading it. Needs the QGuiApplication; waits for the worker when it goes.
class FontPreparation {
public:
    FontPreparation();
    ~FontPreparation();
    FontPreparation(const FontPreparation&) = delete;
    FontPreparation& operator=(const FontPreparation&) = delete;

private:
    std::thread worker_;
};

}  // namespace platform
