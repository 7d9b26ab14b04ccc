// Article names and where their files lie. An article is named as title lists and links name it, by
// an 8.3 name: its stem is the file stem on disc and the first letter of its extension names the disc
// (the third letter for import data seen on a vehicle that has both kinds). The file lies under the
// text path of the data source in two one-character folders taken from the end of the stem, as a
// compressed ".vyz" or a plain ".vy2" file.
//
// A name taken from data never leads out of the text directory: a stem that is not a plain file name
// is refused, and so is every other name these functions cannot use (they answer empty).
#pragma once

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

inline constexpr int kMinArticleStemLength = 3;

// The stem of an article name (the characters before its full stop), after trailing blanks are cut;
// empty when there is no full stop at index 3 or later with at least one character behind it, or when
// the stem could lead out of a directory.
QString ArticleStem(const QString& name);

// The disc letter of an article name (upper case 'A' to 'Z'); empty when the name has none. The
// data-set mask and the vehicle's data-set flags pick the letter of the extension: its third
// letter when the mask is import data alone and the vehicle has domestic and import data, else its
// first letter (also when the extension is too short for a third).
QChar ArticleDiscLetter(const QString& name, uint16_t dataSetMask, uint8_t vehicleDataSets);

// 'A' is disc 1, 'Z' disc 26; 0 for anything else.
uint8_t ArticleDiscNumber(QChar discLetter);

// The text path, the last and the second-last character of the stem as folders, and the stem:
// "C:\TEXT" and ABC12345 give "C:\TEXT\5\4\ABC12345". Empty when the name has no usable stem or the
// text path is empty.
QString ArticleBasePath(const QString& textPath, const QString& name);

struct ArticleFileChoice {
    QString path;  // DOS path of the file
    bool compressed = false;
};

// The file of a base path: ".vyz" when it exists, else ".vy2"; none when neither does.
std::optional<ArticleFileChoice> FindArticleFile(const QString& basePath);

// The message of a missing article: the ".vy2" path followed by " or .vyz".
QString MissingArticleMessage(const QString& basePath);
