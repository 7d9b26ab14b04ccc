// annot.dat as the article document keeps it open: the record file of the notes, shared by every
// program that uses the host directory (the record manager serialises their changes). Created when it
// cannot be opened; an existing file is never replaced.
//
// The object owns its record file. Every operation answers the record manager's status (0 success,
// 4 no such note); nothing is reported here.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <memory>

class CBtrieveFile;

class AnnotationFile {
public:
    AnnotationFile();
    ~AnnotationFile();
    AnnotationFile(const AnnotationFile&) = delete;
    AnnotationFile& operator=(const AnnotationFile&) = delete;

    // Opens annot.dat in the host directory, creating it first when it cannot be opened.
    bool Open();
    bool IsOpen() const;

    // The note of a key into the record (its bytes as stored); also the position for Update and Delete.
    int16_t Read(const QByteArray& key, QByteArray* record);
    // The type byte of a key's note; 0 without one.
    uint8_t TypeOf(const QByteArray& key);
    int16_t Insert(const QByteArray& record);
    // Update and Delete work on the note of the last successful Read.
    int16_t Update(const QByteArray& record);
    int16_t Delete();

private:
    std::unique_ptr<CBtrieveFile> file_;
};
