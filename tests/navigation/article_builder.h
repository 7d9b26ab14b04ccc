// Builds article files for tests with the sample record writer: line records first, in article
// order from the first slot of the first data page (so the page rules of articles hold), then the
// first-line and last-line records, the lists and the attribute records.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "documents/article/article_records.h"
#include "documents/article/stored_position.h"

class ArticleBuilder {
public:
    // Each returns the new line's number (from 1).
    int AddLine(const QByteArray& text, uint8_t type = kTextLine);
    int AddLines(int count, const QByteArray& prefix = "Line ");
    int AddNamedLine(uint8_t type, const QByteArray& fileName, const QByteArray& text);
    // A figure reference to the figure line of that number (0: no figure).
    int AddFigureReference(int figureLine, const QByteArray& text);
    // A line record of exactly this many bytes.
    int AddLineOfLength(int length);

    void AddHeading(int line) { headings.push_back(line); }
    void AddFigure(int line) { figures.push_back(line); }
    void AddTable(int line) { tables.push_back(line); }
    void AddAnchor(int line) { anchors.push_back(line); }
    void AddAttribute(uint16_t value) { attributes.push_back(value); }

    int LineCount() const { return int(lines_.size()); }
    // Stored position and file offset of a line's record.
    StoredPosition Position(int line) const;
    uint32_t Offset(int line) const;

    QByteArray Bytes() const;
    // Writes the file to a real path.
    bool Write(const QString& realPath) const;

    bool writeFirstLine = true;
    bool writeLastLine = true;
    std::vector<int> headings, figures, tables, anchors;
    std::vector<uint16_t> attributes;

private:
    struct Line {
        uint8_t type = kTextLine;
        QByteArray fileName;
        int figureLine = 0;
        QByteArray text;
        int exactLength = 0;
    };
    QByteArray LineRecord(const Line& line, const std::vector<uint32_t>& offsets) const;
    std::vector<Line> lines_;
};

// Overwrites four bytes of a file image with a stored position.
void PutStoredPosition(QByteArray& file, uint32_t offset, StoredPosition position);
