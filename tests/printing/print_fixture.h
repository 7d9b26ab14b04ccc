// Printing on the PDF printer into a folder of the test's own, and reading the result back with
// pdftotext and pdfinfo.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QWidget>

#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/printers.h"
#include "shared/app_paths.h"
#include "test_support.h"

namespace print_test {

inline QString PdfFolder() {
    return testing_support::Home() + "/printed";
}

// A machine.ini with drive C and the PDF folder; the shared INI of the product is ZOVSHARE.INI.
inline void UsePdfFolder(const QByteArray& extra = {}) {
    QDir(PdfFolder()).removeRecursively();
    testing_support::WriteFile(
        testing_support::Home() + "/machine.ini",
        "[Drives]\r\nC=c\r\n[Printers]\r\nPdfFolder=" + PdfFolder().toUtf8() + "\r\n" + extra);
    platform::Machine::reload();
    platform::FlushProfileCache();
}

inline QStringList Printed() {
    return QDir(PdfFolder()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
}
inline QStringList AllFiles() {
    return QDir(PdfFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

inline QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a printed file, pages separated by form feeds.
inline QString PdfText(const QString& name) {
    return Run("pdftotext", {"-layout", QDir(PdfFolder()).filePath(name), "-"});
}
inline QStringList PdfPages(const QString& name) {
    QStringList pages = PdfText(name).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}
// For looking at by eye: with ZOV_PRINT_SHOTS set, a printed file is copied there under a name of its own.
inline void KeepForLooking(const QString& name, const QString& as) {
    const QString folder = qEnvironmentVariable("ZOV_PRINT_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QFile::remove(folder + "/" + as + ".pdf");
    QFile::copy(QDir(PdfFolder()).filePath(name), folder + "/" + as + ".pdf");
}

// The same for a window's picture.
inline void KeepPicture(QWidget& window, const QString& as) {
    const QString folder = qEnvironmentVariable("ZOV_PRINT_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window.grab().save(folder + "/" + as + ".png");
}

inline QString PdfInfo(const QString& name) {
    return Run("pdfinfo", {QDir(PdfFolder()).filePath(name)});
}

}  // namespace print_test
