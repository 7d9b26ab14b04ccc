// CDiscMediator: the disc library's handle. It holds the library directory's file paths, the
// error-report settings, the help callbacks and owns the three working objects: the library
// (products and data sources), the drive (data paths, labels, prompts) and the workstation settings.
// Made and destroyed by DiscLibCreate / DiscLibDestroy (data/disc_lib.h); every part of the disc
// library reports its errors through Report(), which never throws and never stops the program.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "shared/help_callbacks.h"

class QWidget;
class CScreenScaler;
class CDiscLibrary;
class CDiscDrive;
class CWorkstationSettings;

class CDiscMediator {
public:
    CDiscMediator();
    ~CDiscMediator();
    CDiscMediator(const CDiscMediator&) = delete;
    CDiscMediator& operator=(const CDiscMediator&) = delete;

    // Sets the library directory and derives the paths of DATASRC.INI, QDCDREG.INI and DISCINFO.TXT.
    void SetLibraryDirectory(const QString& directory);

    // ReportErrorEx with this library's erreport.ini and scaler.
    void Report(uint32_t number, uint16_t source, const QString& message, QWidget* owner, uint16_t mode,
                int line, const char* file, const char* stamp) const;
    // The owner of dialogs that no caller gives: the main frame's window, when there is one.
    static QWidget* FrameWindow();
    void CallHelpContext(int dialogId) const;
    void CallHelp() const;

    std::unique_ptr<CDiscLibrary> library;  // null when the workstation settings are not valid
    std::unique_ptr<CDiscDrive> drive;
    QString statusText;  // silk-screen identification of the last label read
    std::unique_ptr<CWorkstationSettings> settings;

    QString errorReportIniPath;
    QString dataSourceIniPath;  // DATASRC.INI
    QString cdRegIniPath;       // QDCDREG.INI
    QString discInfoPath;       // DISCINFO.TXT
    QString softwareCode;       // the label's software section
    CScreenScaler* scaler = nullptr;
    bool ok = false;
    QString zovIniPath;
    bool singlePc = false;
    QString libraryDirectory;
    QString setupIniName;
    QString setupSection;
    SetHelpContextCallback helpContext;  // called with (2, template number)
    ShowHelpCallback help;
};
