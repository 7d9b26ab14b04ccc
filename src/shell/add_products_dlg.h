// CAddProductsDlg (template 172): finds the external products that can be added by searching the
// chosen drives for their definition files (EXESDEF.FLE), lists them, and records the one the user
// installs in ZOV.INI: [External Products] name = program path, and the name in the first free of the
// three slots of [ExternalProductNames]. While a search runs, CProductSearchDlg shows the directory
// and lets the user cancel it.
//
// A definition file is text; its first 255 bytes hold lines "KEY= value" ending in CR LF. A file that
// cannot be read is reported and skipped; one that is cut short, lacks a key, or names a program file
// that would lead out of its directory is not listed. The search follows symbolic links at most once
// to each directory, so a link in a circle ends. Install failures are reported as program errors.
//
// Ownership: the frame runs the dialog modally; the dialog owns the search dialog while it exists.
// The tool bar is switched off while the dialog is open and on again when it goes.
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QSet>
#include <memory>
#include <optional>
#include <vector>

#include "shared/scaling_dialog.h"

class CProductSearchDlg;
class QListWidget;

namespace Ui {
class CAddProductsDlg;
}

struct ExternalProductEntry {
    QString programPath;
    QString productName;
};

class CAddProductsDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 172;
    static constexpr int kDriveList = 250;
    static constexpr int kFloppyDrives = 251;
    static constexpr int kHardDrives = 246;
    static constexpr int kCdRomDrives = 1025;
    static constexpr int kNetworkDrives = 1026;
    static constexpr int kSearchButton = 248;
    static constexpr int kProductPrompt = 252;
    static constexpr int kProductList = 249;
    static constexpr int kInstallButton = 247;
    static constexpr int kProductLimit = 100;
    static constexpr int kDefinitionBytes = 255;

    explicit CAddProductsDlg(QWidget* parent);
    ~CAddProductsDlg() override;

    void OnSearch();
    void OnInstall();
    // Searches the pattern's file in its directory and, depth first, in every directory below; false
    // once the user cancelled.
    bool SearchDirectory(const QString& pattern);
    // The text to list for a definition file (its DESCRIPTION), empty when it is not listed.
    QString ReadProductDefinition(const QString& file);
    // Whether the product of a definition file can be added; records it when so.
    bool ParseProductEntry(const QString& file, const QString& pathValue, const QByteArray& text);
    // The value of a key of a definition file's text; none when the key or its line end is missing.
    static std::optional<QString> DefinitionValue(const QByteArray& text, const char* key);

    const std::vector<ExternalProductEntry>& Products() const { return products_; }
    int ProductCount() const { return productCount_; }
    QListWidget* DriveList() const;
    QListWidget* ProductList() const;
    CProductSearchDlg* SearchDialog() const;

protected:
    bool OnInitDialog() override;

private:
    void SelectDrives(int kind, bool select);
    bool IsCdRom(int drive) const;

    std::unique_ptr<Ui::CAddProductsDlg> ui_;
    std::vector<ExternalProductEntry> products_;
    std::vector<int> driveNumbers_;
    QChar cdRomLetter_;
    int firstNonFloppy_ = 0;  // the first row past the floppy drives A and B
    int productCount_ = 0;
    QPointer<CProductSearchDlg> search_;
    QSet<QString> searched_;
};
