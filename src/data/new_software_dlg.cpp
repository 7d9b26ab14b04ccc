/*
 * Asks whether to install newer software, showing the installed and the offered version. The
 * constructor reads the installed version from the setup INI, and OnInitDialog builds the question
 * from it. Yes accepts and No rejects; the button against further questions stores that choice and
 * then rejects as well.
 */
#include "data/new_software_dlg.h"

#include "data/disc_drive.h"
#include "data/disc_mediator.h"
#include "data/disc_text.h"
#include "platform/ini_file.h"
#include "ui_new_software_dlg.h"

namespace {
constexpr int kVersionBuffer = 30;
}  // namespace

QString ShownVersion(QString versionNumber) {
    if (versionNumber.isEmpty()) return versionNumber;
    // A version written with its point already ("1.0.0") does not get a second one.
    if (versionNumber.size() < 2 || versionNumber[1] != u'.') versionNumber.insert(1, u'.');
    // With more than one point, only the last part is dropped: "1.0.0" becomes "1.0", while "100"
    // has become "1.00" and stays so.
    if (versionNumber.count(u'.') > 1) versionNumber.truncate(versionNumber.lastIndexOf(u'.'));
    return versionNumber;
}

CNewSoftwareDlg::CNewSoftwareDlg(CDiscMediator& mediator, const QString& productText,
                                 const QString& newVersion)
    : CScalingDialog(mediator.scaler, kTemplateId, nullptr),
      ui_(std::make_unique<Ui::CNewSoftwareDlg>()),
      mediator_(mediator),
      productText_(productText),
      newVersion_(newVersion) {
    ui_->setupUi(this);
    // Only the installed version goes through ShownVersion; newVersion is shown exactly as the
    // caller gives it.
    currentVersion_ = ShownVersion(ReadIniValue(mediator.setupIniName, mediator.setupSection,
                                                QStringLiteral("VersionNumber"), kVersionBuffer));
    connect(ui_->yesButton, &QPushButton::clicked, this, &CNewSoftwareDlg::accept);
    connect(ui_->noButton, &QPushButton::clicked, this, &CNewSoftwareDlg::reject);
    connect(ui_->helpButton, &QPushButton::clicked, this, &CNewSoftwareDlg::OnHelp);
    connect(ui_->dontAskButton, &QPushButton::clicked, this, &CNewSoftwareDlg::OnDontAskAgain);
}

CNewSoftwareDlg::~CNewSoftwareDlg() = default;

bool CNewSoftwareDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    mediator_.CallHelpContext(kTemplateId);
    ui_->questionText->setText(
        QStringLiteral("There is new software.  Update from software version ") + currentVersion_ +
        QStringLiteral(" to ") + newVersion_ + QStringLiteral(" now?") +
        QStringLiteral("\n\nChoose 'Yes' to install the new software that will work with your ") +
        QStringLiteral("new CDs. This will only take a few moments. Choose 'No' to continue ") +
        QStringLiteral("working with your old CDs."));
    CenterOverParent();
    return result;
}

void CNewSoftwareDlg::OnHelp() {
    // Set again before the help call, so that help opens on this dialog's context.
    mediator_.CallHelpContext(kTemplateId);
    mediator_.CallHelp();
}

void CNewSoftwareDlg::OnDontAskAgain() {
    // The INI entry keeps the answer on disk, and the flag below changes it for the drive object
    // already in memory, if there is one.
    platform::WriteProfileString(mediator_.zovIniPath, QStringLiteral("Software Update"),
                                 QStringLiteral("Ask"), QStringLiteral("FALSE"));
    if (mediator_.drive) mediator_.drive->askSoftwareUpdate = false;
    // Queued, so the dialog is closed from the event loop after this click handler has returned.
    QMetaObject::invokeMethod(this, &CNewSoftwareDlg::reject, Qt::QueuedConnection);
}
