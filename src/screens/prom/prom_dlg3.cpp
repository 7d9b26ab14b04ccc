/*
 * Looks up one PROM by record number and year and shows its description in labels and a list.
 * FillScreen() does the showing, both at initialization and after the supersession list has led to
 * another PROM, and it decides which buttons are enabled. The RPO and ECM indexes are shared with
 * other screens, so a PROM of another year borrows them and they are reopened for the vehicle's
 * year. Opening an article and going back are left to the frame through posted commands.
 */
#include "screens/prom/prom_dlg3.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "data/current_vehicle.h"
#include "screens/bulletin/select_tsb_dlg.h"
#include "screens/prom/bulletin_references.h"
#include "screens/prom/prom_selection_filter.h"
#include "screens/prom/prom_supercession_dlg.h"
#include "screens/prom/prom_year_files.h"
#include "screens/prom/rpo_ecm_index.h"
#include "screens/prom/tsb_lookup.h"
#include "screens/screen_support.h"
#include "shared/app_paths.h"
#include "shared/dev_list_box.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "shared/watch_log.h"
#include "ui_prom_dlg3.h"

namespace {

constexpr unsigned kOpenRelatedArticleCommand = 32811;
constexpr unsigned kPreviousScreenCommand = 716;
// The list's tab stops, in dialog units of the template font (a quarter of its average width).
constexpr int kFirstStopUnits = 18;
constexpr int kSecondStopUnits = 400;
constexpr int kUnitsPerCharacter = 4;

// Both indexes are closed before either is opened, so they never stay on different years; if the
// RPO index cannot be opened, the ECM index stays closed too.
void OpenRpoEcmYear(const QString& year) {
    CloseRpoIndex();
    CloseEcmIndex();
    if (OpenRpoIndex(year)) OpenEcmIndex(year);
}

// The RPO and ECM texts of a PROM of another model year are read from that year's files; the files
// of the screens' own year are open again afterwards.
PromInformation DescribeInItsYear(const CPromRecord& prom) {
    const QString promYear = YearOfRef(prom.YearRef);
    const QString screenYear = g_currentVehicle.yearName;
    // A year reference without a year name counts as the screen's own year, and the open files are
    // left alone.
    const bool otherYear = !promYear.isEmpty() && promYear != screenYear;
    if (otherYear) OpenRpoEcmYear(promYear);
    PromInformation info = DescribeProm(prom, g_currentVehicle.makeName);
    if (otherYear) OpenRpoEcmYear(screenYear);
    return info;
}

}  // namespace

CPromDlg3::CPromDlg3(const QRect& screenRect, uint32_t recordNumber, int yearRef, QWidget* owner)
    : CScalingDialog(g_pScreenScaler, kTemplateId, owner, screenRect, true, false),
      ui_(std::make_unique<Ui::CPromDlg3>()),
      list_(std::make_unique<CDevListBox>(true)),
      screenRect_(screenRect),
      recordNumber_(recordNumber),
      yearRef_(yearRef) {
    setWindowFlags(Qt::Widget);
    ui_->setupUi(this);
    list_->SetControl(kInfoList, this);
    connect(ui_->supercessionButton, &QPushButton::clicked, this, &CPromDlg3::OnSupercessionList);
    connect(ui_->tsbButton, &QPushButton::clicked, this, &CPromDlg3::OnRelatedTsb);
    // Both buttons start disabled and FillScreen() enables them as the data allow, so they stay
    // off when the PROM cannot be read.
    ui_->supercessionButton->setEnabled(false);
    ui_->tsbButton->setEnabled(false);
    TrackHelpContext(this, kHelpContext);
    InitDialog();
}

CPromDlg3::~CPromDlg3() = default;

QListWidget* CPromDlg3::InfoList() const {
    return ui_->infoList;
}

bool CPromDlg3::OnInitDialog() {
    CScalingDialog::OnInitDialog();
    if ((!Scaler() || !Scaler()->IsEnabled()) && !screenRect_.isEmpty()) setGeometry(screenRect_);
    list_->Initialize(false);
    // loaded_ tells the other methods whether prom_ holds a record; without one the labels are not
    // filled.
    loaded_ = LookupPromRecord(recordNumber_, yearRef_, prom_);
    if (loaded_) FillScreen();
    // The watch record is written whether or not the PROM could be read.
    CWatchRecord record;
    record.year = g_currentVehicle.yearName;
    record.make = g_currentVehicle.makeName;
    record.model = g_currentVehicle.modelName;
    WriteWatchRecord(kWatchPromShown, record);
    return true;
}

void CPromDlg3::SetListTabStops() {
    const int average = QFontMetrics(font()).averageCharWidth();
    // Multiplying before dividing keeps the fraction: an average width of 7 pixels puts the first
    // stop at 18 * 7 / 4 = 31, whereas 7 / 4 taken first would give 18. The result is kept in a
    // member, so the array handed to the list lives as long as the dialog.
    tabStops_ = {kFirstStopUnits * average / kUnitsPerCharacter,
                 kSecondStopUnits * average / kUnitsPerCharacter};
    list_->SetTabStops(int(tabStops_.size()), tabStops_.data());
}

void CPromDlg3::FillScreen() {
    // Held for the whole method, since describing a PROM of another year reopens index files
    // twice.
    const WaitCursor wait;
    SetListTabStops();
    info_ = DescribeInItsYear(prom_);
    ui_->yearValue->setText(info_.modelYear);
    ui_->bccValue->setText(info_.bccExternalId);
    ui_->scanValue->setText(info_.scanToolId);
    ui_->promValue->setText(info_.promNumber);
    ui_->dateValue->setText(info_.calibrationDate);
    ui_->ecmValue->setText(info_.ecmNumber);
    ui_->statusValue->setText(info_.releaseStatus);
    // value() gives an empty text for a missing line, so a PROM with fewer than two comments also
    // clears what the previous one left here.
    ui_->commentLine1->setText(info_.comments.value(0));
    ui_->commentLine2->setText(info_.comments.value(1));
    ui_->vehicleValue->setText(info_.vehicleType);
    ui_->ecmText->setText(info_.ecm);
    ui_->engineValue->setText(info_.engine);
    ui_->infoList->clear();
    // Paints the emptied list at once instead of waiting for the event loop.
    ui_->infoList->repaint();
    ui_->infoList->addItems(info_.listLines);
    ui_->supercessionButton->setEnabled(info_.hasSuccessor);
    ui_->tsbButton->setEnabled(info_.hasBulletinReference);
}

void CPromDlg3::OnSupercessionList() {
    // The toolbar is off while the modal box runs, so no other command starts underneath it; it
    // has to be enabled again before anything else happens.
    if (Shell()) Shell()->EnableToolbar(0);
    CPromSupercessionDlg dialog(recordNumber_, yearRef_, this);
    dialog.exec();
    if (Shell()) Shell()->EnableToolbar(1);
    // Taken over whatever exec() returns; the box reports the PROM to show through these two
    // getters. The global selection follows, so that it names the same PROM as this screen.
    recordNumber_ = dialog.RecordNumber();
    yearRef_ = dialog.YearRef();
    SelectedPromNumber = recordNumber_;
    SelectedPromYear = yearRef_;
    // Read into a local record first, so a failed lookup leaves prom_ and the displayed values as
    // they were.
    CPromRecord record;
    if (LookupPromRecord(recordNumber_, yearRef_, record)) {
        prom_ = record;
        loaded_ = true;
        FillScreen();
    }
}

void CPromDlg3::OnRelatedTsb() {
    QStringList numbers;
    // The numbers come from the comments on display, and CollectBulletinNumbers() looks at the
    // first two lines, the ones shown in the labels.
    CollectBulletinNumbers(info_.comments, numbers);
    if (Shell()) Shell()->EnableToolbar(0);
    CSelectTsbDlg dialog(numbers, this);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    if (Shell()) Shell()->EnableToolbar(1);
    // The lookup runs only for an accepted, non-empty choice, and 0 is its success value; in the
    // other cases the screen simply stays.
    if (chosen && !dialog.Chosen().isEmpty() && LookupTsbBulletin(dialog.Chosen(), prom_, this) == 0)
        PostFrameCommand(kOpenRelatedArticleCommand);
}

void CPromDlg3::OnCancel() {
    PostFrameCommand(kPreviousScreenCommand);
}

void CPromDlg3::ScaleToScreen(const QRect& fitRect) {
    CScalingDialog::ScaleToScreen(fitRect);
    list_->LoadFont();
    // The stops are pixel values derived from the font, so they are worked out again after
    // scaling; without a loaded PROM, FillScreen() has not set any yet.
    if (loaded_) SetListTabStops();
}
