// The Error Reporting Mechanism Preferences dialog (template 26590): verbose reports, logging to a file
// and the log file's name, read from and written to erreport.ini through CErrorReportSettings. OK
// writes the three options (a failed write shows its own box); Cancel writes nothing.
//
// CqderrSubEdit keeps a typed log file name to the 8.3 form: at most eight characters, one dot, at most
// three after it; a refused key beeps. It filters the keys of a line edit that it does not own.
//
// Ownership: the dialog owns its widgets, the key filter and its settings object; the scaler and the
// callbacks belong to the caller.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "shared/error_report_settings.h"
#include "shared/help_callbacks.h"
#include "shared/scaling_dialog.h"

class QLineEdit;

namespace Ui {
class CErrorReportPrefsDlg;
}

class CqderrSubEdit : public QObject {
public:
    static constexpr int kNameLength = 8;
    static constexpr int kExtensionLength = 3;

    explicit CqderrSubEdit(QObject* parent = nullptr) : QObject(parent) {}
    // Starts filtering the keys typed into the edit.
    void Attach(QLineEdit* edit);
    // A typed character: true when it may go to the edit (the edit's limit applies after this).
    bool OnChar(QChar typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetLimit(int limit);

    QPointer<QLineEdit> edit_;
};

class CErrorReportPrefsDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 26590;

    CErrorReportPrefsDlg(CScreenScaler* scaler, const QString& iniPath, SetHelpContextCallback setHelpContext,
                         ShowHelpCallback showHelp, QWidget* owner);
    ~CErrorReportPrefsDlg() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnLogToFileClicked();
    void OnHelp();
    void TakeControls();
    void EnableNameControls();

    std::unique_ptr<Ui::CErrorReportPrefsDlg> ui_;
    CqderrSubEdit nameFilter_;
    std::unique_ptr<CErrorReportSettings> settings_;
    ErrorLogOptions options_;
    SetHelpContextCallback setHelpContext_;
    ShowHelpCallback showHelp_;
};

// Runs the dialog modally over the owner (the active window when null) and discards it.
void ShowErrorReportPrefs(QWidget* owner, const QString& iniPath, SetHelpContextCallback setHelpContext,
                          ShowHelpCallback showHelp, CScreenScaler* scaler);
