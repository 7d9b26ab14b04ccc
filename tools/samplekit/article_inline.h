// The inline markup of article text (see article_markup.h) and the code page of article text.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace samplekit {

// What the inline markup of one line says besides its bytes.
struct LineTags {
    QByteArray linkTarget;
    bool hasLink = false;
    QString figureLabel;
    bool hasFigureReference = false;
    bool allowLinks = true;
};

// The bytes of one text with its inline codes; nothing, and a reason, for a fault.
std::optional<QByteArray> ParseInline(const QString& text, LineTags& tags, QString* error);

// As ParseInline, but links and figure references are refused.
std::optional<QByteArray> ParseArticleText(const QString& text, QString* error);

// Code page 437 bytes of a text, or nothing when a character has no place in it.
std::optional<QByteArray> ToCp437(const QString& text);

}  // namespace samplekit
