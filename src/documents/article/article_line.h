// One line of an open article, as the line cache of the document holds it for the view's window.
// The document owns every line; the view fills in the clickable part when it draws the line.
#pragma once

#include <QByteArray>
#include <cstdint>

#include "documents/article/stored_position.h"

struct CArticleLine {
    uint8_t type = 0;  // line type of the record; 0 for a notice line
    StoredPosition position = 0;
    uint16_t number = 0;
    QByteArray fileName;  // figure and link lines: the 12 bytes of the record
    // The clickable part of a figure, link or figure reference line, in device units.
    int16_t linkStartX = 0;
    int16_t linkEndX = 0;
    uint8_t annotationType = 0;         // 0 none
    QByteArray text;                    // the record's text, or the notice text
    bool centred = false;               // notice lines
    StoredPosition figurePosition = 0;  // figure reference lines
};
