/*
 * Takes the user through year, make and model, or an equipment maker, with selection_.step
 * deciding which list is filled and how a pick in it is read. FillList gets the rows of that step
 * from PickSelection and keeps them in rows_, because OnListSelChange needs the same rows to turn
 * a list row back into a database entry. A pick runs through Choose and then ApplySelection, which
 * brings g_currentVehicle and the later steps into line before the screen moves on. SetStep
 * changes the step without filling anything, so it has to come before FillList. Accepting a
 * vehicle or an equipment maker ends in PostVehicleChosen.
 */
#include "screens/vehicle/pick.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <optional>

#include "data/current_vehicle.h"
#include "data/disc_lib.h"
#include "data/product_configuration.h"
#include "data/product_family.h"
#include "data/product_list.h"
#include "data/vehicle_database.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "screens/screen_support.h"
#include "screens/vehicle/pick_list_handover.h"
#include "screens/vehicle/pick_toggle_state.h"
#include "screens/vehicle/vehicle_resolution.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/app_paths.h"
#include "shared/bitmap_buttons.h"
#include "shared/controls.h"
#include "shared/dev_list_box.h"
#include "shared/error_report.h"
#include "shared/pictures.h"
#include "shared/screen_scaler.h"
#include "ui_pick.h"
#include "ui_pick_lists.h"

namespace {

const QString kListSection = QStringLiteral("Pick List");
// The picture below the step buttons of the one-list screen.
const QString kPickPicture = QStringLiteral("131");
// Used as it stands when the Choose group or the year list is not found; otherwise OnPaint
// computes the place from those two.
constexpr QPoint kPictureFallback(11, 276);
constexpr int kPictureDrop = 5;
constexpr int kColumnBlanks = 8;

// The running widest column: the text without its trailing blanks, and eight blanks more.
int MeasureItem(const QFontMetrics& metrics, QString text, int widest) {
    // Padding has to go before measuring, or a row padded with blanks would count them on top of
    // the eight added below.
    while (!text.isEmpty() && (text.back() == QLatin1Char(' ') || text.back() == QChar(0)))
        text.chop(1);
    // With a widest value of 80 so far, a row that measures 72 leaves it at 80 and one that
    // measures 95 raises it to 95.
    return std::max(widest, metrics.horizontalAdvance(text + QString(kColumnBlanks, QLatin1Char(' '))));
}

QString ProgramPath() {
    QString path;
    GetProgramPath(&path);
    return path;
}

}  // namespace

// The order matters: the template's controls are made first, then the lists and buttons are
// connected to them by id, and InitDialog comes last because OnInitDialog works with lists_, keys_
// and the controls.
CPick::CPick(int templateId, QWidget* parent, const QRect& fitRect)
    : CScalingDialog(g_pScreenScaler, templateId, parent, fitRect, true, false),
      multipleLists_(templateId == kMultipleListsTemplate),
      listFiles_(CurrentProductConfiguration().vehicleListFiles),
      tsbEdition_(CurrentProductConfiguration().tsbEdition),
      fitRect_(fitRect),
      selection_(multipleLists_, listFiles_, tsbEdition_),
      keys_(new ListKeyForwarder(this)) {
    // A screen is a child of the frame, not a window of its own.
    setWindowFlags(Qt::Widget);
    // One of the two Ui objects is made and the other pointer stays null, so later code reaches
    // controls by id through Control instead of through a Ui member.
    if (multipleLists_) {
        listsUi_ = std::make_unique<Ui::CPickLists>();
        listsUi_->setupUi(this);
    } else {
        singleUi_ = std::make_unique<Ui::CPick>();
        singleUi_->setupUi(this);
    }
    // Entering the screen withdraws the earlier acceptance but leaves the codes in
    // g_currentVehicle, from which RestoreCurrentVehicle finds the old choice again.
    g_currentVehicle.vehicleChosen = false;
    g_currentVehicle.saved.modelName.clear();

    const int listIds[kSlotCount] = {kYearList, kMakeList, kModelList};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // All three objects are created for either template, so lists_[slot] is never null. In the
        // one-list template the make and model objects get no control, which is why other code
        // tests Owner() or ListWidget().
        lists_[size_t(slot)] = std::make_unique<CDevListBox>(true);
        if (slot != kYearSlot && !multipleLists_) continue;
        lists_[size_t(slot)]->SetControl(listIds[slot], this);
        lists_[size_t(slot)]->SetIniSource(kListSection, GetZovIniPath());
        if (auto* list = qobject_cast<QListWidget*>(Control(listIds[slot]))) {
            const int id = listIds[slot];
            connect(list, &QListWidget::itemClicked, this, [this, id] { OnListSelChange(id); });
        }
    }
    // Ids that the loaded template does not have are passed over, so one table of connections
    // serves both templates.
    auto button = [this](int id, void (CPick::*handler)()) {
        if (auto* b = qobject_cast<QPushButton*>(Control(id)))
            connect(b, &QPushButton::clicked, this, handler);
    };
    button(kYearButton, &CPick::OnYearButton);
    button(kMakeButton, &CPick::OnMakeButton);
    button(kModelButton, &CPick::OnModelButton);
    button(kOkButton, &CPick::OnPickOK);
    button(kRepairButton, &CPick::OnRepairButton);
    button(kOlvenmarkButton, &CPick::OnOlvenmarkButton);
    // A click on a latching button only moves the focus back to the list; the press itself arrives
    // as kCustomButtonPressedMessage.
    for (int id : {kRepairToggle, kEstimateToggle}) {
        if (auto* b = qobject_cast<QPushButton*>(Control(id)))
            connect(b, &QPushButton::clicked, this, [this] {
                // CurrentList is asked at the time of the click, since the step, and with it the
                // list, may have changed since the connection was made.
                if (QListWidget* list = CurrentList()) list->setFocus();
            });
    }
    TrackHelpContext(this, kHelpContext);
    InitDialog();
}

CPick::~CPick() = default;

QWidget* CPick::Control(int id) const {
    return FindControl(this, id);
}

// A missing control is ignored, so callers may name buttons that exist in just one of the
// templates.
void CPick::Enable(int id, bool enable) {
    if (QWidget* control = Control(id)) control->setEnabled(enable);
}

// Opens the data, restores the old vehicle and fills the lists up to the first step still without
// a choice. It returns false on every path; after a failure the lists stay unfilled and the frame
// is sent Home.
bool CPick::OnInitDialog() {
    AttachToggleButtons();
    CScalingDialog::OnInitDialog();
    LatchToggleButtons();
    // In list-file mode Repair and Olvenmark take the place of OK. The three controls are used
    // without a null test, so the template must contain them.
    if (listFiles_) {
        Control(kRepairButton)->show();
        Control(kOlvenmarkButton)->show();
        Control(kOkButton)->hide();
        SetVehicleDataMode(ProgramPath(), kVehicleListFiles);
    }
    if (DiscLibGetProductCount(GetDiscLibrary()) == 0) {
        ReportErrorBrief(kNoProductError, kSourceProgram, QString(), ZOV_HERE);
        PostFrameCommand(kHomeCommand);
        return false;
    }
    if (!OpenPickFiles()) {
        PostFrameCommand(kHomeCommand);
        return false;
    }
    // Has to follow OpenPickFiles, because the stored codes are looked up in the lists of the
    // opened vehicle files, and has to precede the tests of the indexes below.
    selection_.RestoreCurrentVehicle();

    // Without an active scaler nothing else here fits the screen to the frame's rectangle, so it
    // is set directly.
    if ((!Scaler() || !Scaler()->IsEnabled()) && !fitRect_.isEmpty()) setGeometry(fitRect_);
    for (auto& list : lists_) {
        if (!list->Owner()) continue;
        list->Initialize(false);
        keys_->Watch(list.get());
        // Lets eventFilter see the list lose the focus, which OnListKillFocus depends on.
        if (list->ListWidget()) list->ListWidget()->installEventFilter(this);
    }
    // The make step is open as soon as there is a year, as when the year is chosen.
    if (selection_.yearIndex >= 0) Enable(kMakeButton, true);
    if (selection_.modelIndex >= 0) {
        Enable(kModelButton, true);
        EnableVehicleButtons(true);
    }
    // Comes after the enabling above so that it wins: a restored vehicle may have opened the make
    // and model steps, which do not apply to the search by equipment.
    if (byEquipment_) {
        SetStep(kStepEquipment);
        EnableVehicleSteps(false);
        Enable(kMakeButton, false);
        Enable(kModelButton, false);
    }
    SetVehicleCaption();

    if (byEquipment_) {
        // The equipment list is filled below.
    } else if (selection_.yearIndex < 0) {
        SetStep(kStepYear);
    } else if (selection_.makeIndex < 0) {
        // FillList fills just the list of the current step. With three lists the steps before the
        // final one are therefore visited and filled in turn: with a year but no make, the year
        // list is filled here and the make list by the last FillList below.
        if (multipleLists_) {
            SetStep(kStepYear);
            FillList();
        }
        SetStep(kStepMake);
    } else {
        // With year and make known, the year and make lists are filled here and the model list
        // last, which leaves the model step current.
        if (multipleLists_) {
            SetStep(kStepYear);
            FillList();
            SetStep(kStepMake);
            FillList();
        }
        SetStep(kStepModel);
    }
    FillList();
    if (QListWidget* list = CurrentList()) list->setFocus();
    return false;
}

// With one list this gives the year slot for any step, so lists_[kYearSlot] and rows_[kYearSlot]
// then hold years, makes, models or equipment makers in turn. The equipment step uses that slot in
// both templates.
CPick::ListSlot CPick::CurrentSlot() const {
    if (multipleLists_ && selection_.step == kStepMake) return kMakeSlot;
    if (multipleLists_ && selection_.step == kStepModel) return kModelSlot;
    return kYearSlot;
}

void CPick::WidenYearList(bool wide) {
    // Returning when nothing changes protects narrowYearList_: a second widening would otherwise
    // store the wide geometry as the narrow one.
    if (!multipleLists_ || wide == yearListWide_) return;
    QWidget* year = Control(kYearList);
    QWidget* make = Control(kMakeList);
    QWidget* model = Control(kModelList);
    if (!year || !make || !model) return;
    yearListWide_ = wide;
    if (wide) {
        narrowYearList_ = year->geometry();
        // Keeps the left, top and bottom edges and takes the right edge of the model list: a year
        // list from x 10 to 109 beside a model list ending at 339 becomes 10 to 339.
        year->setGeometry(
            QRect(narrowYearList_.topLeft(), QPoint(model->geometry().right(), narrowYearList_.bottom())));
    } else {
        year->setGeometry(narrowYearList_);
    }
    make->setVisible(!wide);
    model->setVisible(!wide);
}

QListWidget* CPick::CurrentList() const {
    return lists_[CurrentSlot()]->ListWidget();
}

void CPick::SetStep(int step) {
    selection_.step = step;
    WidenYearList(step == kStepEquipment);
    // The frame gives the focus to the screen: it goes to the list of the step.
    setFocusProxy(CurrentList());
}

// Refills the list of the current step from the database and restores its selection. Anything the
// user selected in it without a completed choice is lost.
void CPick::FillList() {
    const WaitCursor wait;
    const ListSlot slot = CurrentSlot();
    QListWidget* list = lists_[slot]->ListWidget();
    if (!list) return;
    // Stored before the list is filled, because rows_[slot] maps list rows to entries: years are
    // shown newest first, so row and entry numbers differ there.
    rows_[slot] = selection_.Fill(selection_.step);
    if (auto* label = qobject_cast<QLabel*>(Control(kStepLabel))) label->setText(rows_[slot].heading);
    {
        // Clearing and refilling moves the current row; with signals held back no listener takes
        // that for a choice.
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(rows_[slot].rows);
    }
    SetColumnWidth(slot);
    OnSelectIndex(slot, rows_[slot].selectedRow);
}

void CPick::SetColumnWidth(ListSlot slot) {
    QListWidget* list = lists_[slot]->ListWidget();
    // Only the one list of the one-list screen has columns.
    if (!list || multipleLists_) return;
    // Measures with the font of the list box object when it knows its item height, otherwise with
    // that of the widget, so that the columns match what is drawn.
    const QFontMetrics metrics(lists_[slot]->ItemHeight() > 0 ? lists_[slot]->TextFont() : list->font());
    int width = 0;
    for (const QString& row : rows_[slot].rows)
        width = MeasureItem(metrics, row, width);
    // An empty list yields width 0; the old grid is then kept, as a grid of no width would be of
    // no use.
    if (width == 0) return;
    int height = lists_[slot]->ItemHeight();
    // Without a known item height the first row's size hint serves, and the font height when there
    // is no row.
    if (height <= 0) height = list->count() > 0 ? list->sizeHintForRow(0) : metrics.height();
    list->setGridSize(QSize(width, height));
}

void CPick::OnSelectIndex(ListSlot slot, int row) {
    QListWidget* list = lists_[slot]->ListWidget();
    if (row >= 0 && row < list->count()) {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        list->scrollToItem(list->item(row));
    } else if (list->count() > 0) {
        const QSignalBlocker quiet(list);
        // Puts the caret on the first row without selecting it. Keys then have a starting point,
        // while OnListSelChange, which demands a selected row, does not take it for a choice.
        list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    }
    OnShowList(slot);
}

void CPick::OnShowList(ListSlot slot) {
    // Relies on the slot having a widget; FillList has tested that before the call gets here.
    lists_[slot]->ListWidget()->show();
    if (QListWidget* current = CurrentList()) current->setFocus();
    update();
}

bool CPick::event(QEvent* event) {
    if (event->type() == platform::MessageEvent::Type()) {
        const auto* message = static_cast<platform::MessageEvent*>(event);
        const unsigned id = message->command();
        // The upper 16 bits of wParam carry the notification code and command() the control id.
        // Messages from other controls, or with other codes, go on to the base class.
        if (message->message() == platform::WM_COMMAND && (message->wParam() >> 16) == kListSelChange &&
            (id == kYearList || id == kMakeList || id == kModelList)) {
            OnListSelChange(int(id));
            return true;
        }
        if (message->message() == kCustomButtonPressedMessage) {
            OnCustomButton(int(message->wParam()));
            return true;
        }
    }
    return CScalingDialog::event(event);
}

bool CPick::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed: it still goes to the base class, so the widget handles its loss
    // of focus as usual.
    if (event->type() == QEvent::FocusOut) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (lists_[size_t(slot)]->ListWidget() == watched) OnListKillFocus(ListSlot(slot));
        }
    }
    return CScalingDialog::eventFilter(watched, event);
}

// Handles a pick in any of the lists. The list determines the step, not the step last shown, so
// with three lists the user may go back and pick another year while the model step is current.
void CPick::OnListSelChange(int controlId) {
    const ListSlot slot = controlId == kYearList   ? kYearSlot
                          : controlId == kMakeList ? kMakeSlot
                                                   : kModelSlot;
    // The equipment makers stand in the year list of either template.
    const int step =
        controlId == kYearList
            ? (multipleLists_ && selection_.step != kStepEquipment ? int(kStepYear) : selection_.step)
        : controlId == kMakeList ? int(kStepMake)
                                 : int(kStepModel);
    // Set before Choose and ApplySelection, since ApplySelection reads the step to know which part
    // of the vehicle changed.
    SetStep(step);
    QListWidget* list = lists_[slot]->ListWidget();
    const int row = list ? list->currentRow() : -1;
    // The current row alone is not enough: OnSelectIndex may have put the caret on row 0 with
    // nothing selected.
    if (row < 0 || !list->item(row)->isSelected()) return;
    switch (step) {
        case kStepYear:
            if (!selection_.Choose(kStepYear, row, rows_[slot])) return;
            Enable(kMakeButton, true);
            // Runs while the step is still the year; after SetStep it would apply the make
            // instead.
            ApplySelection();
            SetStep(kStepMake);
            FillList();
            // With three lists the model list is refilled too, as its models depend on the year.
            // If the make did not survive the new year, OnModelButton falls back to the make step.
            if (multipleLists_) OnModelButton();
            break;
        case kStepMake:
            if (!selection_.Choose(kStepMake, row, rows_[slot])) return;
            Enable(kMakeButton, true);
            Enable(kModelButton, true);
            ApplySelection();
            // Goes on to the models of the new make, with the old model selected if ApplySelection
            // found it again.
            OnModelButton();
            break;
        case kStepModel:
            if (!selection_.Choose(kStepModel, row, rows_[slot])) return;
            ApplySelection();
            // Picking a model accepts the vehicle at once, except in list-file mode, where the
            // user still has to press Repair or Olvenmark.
            if (!listFiles_) OnPickOK();
            break;
        case kStepEquipment:
            if (!selection_.Choose(kStepEquipment, row, rows_[slot])) return;
            ApplySelection();
            // An equipment maker is reported directly, without the SelectVehicle step that a
            // vehicle passes through.
            PostVehicleChosen();
            break;
        default:
            break;
    }
}

// Copies the choice of the current step into g_currentVehicle and checks the later steps against
// it. A later choice is kept if its name exists under the new one and dropped if not; caption and
// buttons then follow from what is left.
void CPick::ApplySelection() {
    CurrentVehicle& vehicle = g_currentVehicle;
    switch (selection_.step) {
        case kStepYear:
            vehicle.yearName = selection_.yearName;
            vehicle.yearIndex = selection_.yearIndex;
            // With one list and no make there is nothing to look up. With three lists the lookup
            // goes on, so that a failure also empties the model list standing beside the years.
            if (selection_.makeIndex < 0 && !multipleLists_) break;
            // After a change from 1998 to 1999 the make is searched by name in the 1999 list,
            // where it may have another index. The model is looked up after it because its list is
            // built from year and make.
            if (selection_.FindMakeAgain()) {
                selection_.FindModelAgain();
                break;
            }
            selection_.ForgetMake();
            Enable(kModelButton, false);
            if (multipleLists_ && lists_[kModelSlot]->ListWidget()) {
                // The widget and rows_ are emptied together; rows left behind would still map to
                // entries of the previous make.
                lists_[kModelSlot]->ListWidget()->clear();
                rows_[kModelSlot] = PickRows();
            }
            break;
        case kStepMake:
            vehicle.makeName = selection_.makeName;
            vehicle.makeIndex = selection_.makeIndex;
            vehicle.makePrefix = HasMakePrefix();
            // Keeps the model if the new make has one of the same short name, otherwise forgets
            // it, and then the buttons below go off.
            selection_.FindModelAgain();
            break;
        case kStepModel:
            vehicle.modelName = selection_.modelName;
            vehicle.modelIndex = selection_.modelIndex;
            break;
        case kStepEquipment:
            // Year and make are not written here, because filling the equipment list has already
            // set them.
            vehicle.modelIndex = selection_.modelIndex;
            vehicle.modelName = selection_.modelName;
            break;
        default:
            ReportError(kWrongStepError, kSourceProgram, QString(), ZOV_HERE);
            break;
    }
    SetVehicleCaption();
    EnableVehicleButtons(selection_.AllChosen());
}

// When a list loses the focus with nothing selected, selects the row of the current vehicle's name
// again, so that the list keeps showing the choice in force.
void CPick::OnListKillFocus(ListSlot slot) {
    QListWidget* list = lists_[slot]->ListWidget();
    if (!list || !list->selectedItems().isEmpty()) return;
    // Depends on the step values following each other in slot order from kStepYear: slot 1 gives
    // the make step and slot 2 the model step.
    const int step = multipleLists_ ? int(slot) + kStepYear : selection_.step;
    const QString& name = step == kStepYear   ? g_currentVehicle.yearName
                          : step == kStepMake ? g_currentVehicle.makeName
                                              : g_currentVehicle.modelName;
    const int row = PickSelection::FindRow(rows_[slot], name);
    if (row < 0 || row >= list->count()) return;
    // Selected again where it stands, without scrolling.
    const int top = list->verticalScrollBar()->value();
    const int left = list->horizontalScrollBar()->value();
    {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
    // Selecting a row may scroll the list to it, so both positions are put back afterwards.
    list->verticalScrollBar()->setValue(top);
    list->horizontalScrollBar()->setValue(left);
}

// Does more than switch buttons: it also rewrites the names and codes in g_currentVehicle and,
// when enabling, the hand-over file. Repair and Olvenmark additionally need their product to be
// available.
void CPick::EnableVehicleButtons(bool enable) {
    Enable(kOkButton, enable);
    Enable(kRepairButton,
           enable && IsProductAvailable(GetDiscLibrary(), QString::fromLatin1(kRepairProductType)));
    Enable(kOlvenmarkButton,
           enable && IsProductAvailable(GetDiscLibrary(), QString::fromLatin1(kEstimateProductType)));
    // Runs for an incomplete choice too, clearing codes that no longer apply, and before the
    // hand-over, which copies those codes.
    selection_.PrepareVehicleCodes();
    if (!enable) return;
    WritePickListHandOver(PickListEntryOf(g_currentVehicle));
}

void CPick::SetVehicleCaption() {
    if (auto* line = qobject_cast<QLabel*>(Control(kVehicleLine))) line->setText(selection_.VehicleCaption());
}

void CPick::OnYearButton() {
    SetStep(kStepYear);
    FillList();
}

void CPick::OnMakeButton() {
    SetStep(kStepMake);
    FillList();
}

void CPick::OnModelButton() {
    // Models need a make. With three lists and none chosen, the make step opens instead.
    SetStep(multipleLists_ && selection_.makeIndex < 0 ? kStepMake : kStepModel);
    FillList();
}

void CPick::OnPickOK() {
    // The codes are derived from the indexes again so that SelectVehicle works on the present
    // choice. If it returns false nothing is posted.
    selection_.PrepareVehicleCodes();
    if (SelectVehicle(false)) PostVehicleChosen();
}

void CPick::OnRepairButton() {
    // The frame is told the mode before the vehicle is selected and reported.
    SendToFrame(kRepairModeMessage);
    selection_.PrepareVehicleCodes();
    if (SelectVehicle(true)) PostVehicleChosen();
}

void CPick::OnOlvenmarkButton() {
    SendToFrame(kEstimateModeMessage);
    selection_.PrepareVehicleCodes();
    if (!SelectVehicle(true)) return;
    // Saved before the message is posted and only after SelectVehicle has succeeded, so a refused
    // vehicle is not stored.
    SaveCurrentVehicle();
    PostVehicleChosen();
}

void CPick::PostVehicleChosen() {
    ShowWaitCursorUntilIdle();
    PostToFrame(kVehicleChosenMessage);
}

void CPick::OnOK() {
    // Enter in a list chooses the item under the caret; buttons take Enter themselves.
    QWidget* focus = focusWidget();
    for (auto& list : lists_) {
        // The test for a widget also keeps a list without one from matching when no widget has the
        // focus and both pointers are null.
        if (list->ListWidget() && list->ListWidget() == focus) list->OnListKey(Qt::Key_Return);
    }
}

void CPick::OnCancel() {
    PostFrameCommand(kPreviousScreenCommand);
}

void CPick::ScaleToScreen(const QRect& fitRect) {
    // The lists are scaled as the template lays them out, then widened again.
    WidenYearList(false);
    CScalingDialog::ScaleToScreen(fitRect);
    for (auto& list : lists_) {
        // Fonts are loaded after the scaling and before SetColumnWidth, which measures the rows
        // with them.
        if (list->Owner()) list->LoadFont();
    }
    SetColumnWidth(kYearSlot);
    // Widening again stores the newly scaled geometry in narrowYearList_, so leaving the equipment
    // step later restores the right size.
    WidenYearList(selection_.step == kStepEquipment);
}

void CPick::paintEvent(QPaintEvent* event) {
    CScalingDialog::paintEvent(event);
    OnPaint();
}

// The one-list screen's picture, below the step buttons.
void CPick::OnPaint() {
    // The three-list screen has no picture.
    if (multipleLists_) return;
    const QImage picture = LoadBitmapResource(kPickPicture);
    if (picture.isNull()) return;
    const QWidget* group = Control(kChooseGroup);
    const QWidget* list = Control(kYearList);
    // The picture grows with the screen, as the buttons above it do.
    QSize size = picture.size();
    const std::optional<QRect> unscaled = group ? GetLayoutProps(group) : std::nullopt;
    // A group laid out 120 wide and now 180 wide gives a factor of 1.5, so a picture of 80 by 60
    // is drawn 120 by 90. Without a layout width the picture keeps its own size.
    if (unscaled && unscaled->width() > 0)
        size = picture.size() * (double(group->width()) / unscaled->width());
    QPoint at = kPictureFallback;
    if (group && list) {
        const QRect g = group->geometry();
        const QRect l = list->geometry();
        // Centres the picture under the group, halfway between the bottoms of group and list, plus
        // the drop. With bottoms at 200 and 400 and a height of 60, the top is 300 - 30 + 5 = 275.
        at = QPoint(g.center().x() - size.width() / 2,
                    (g.bottom() + l.bottom()) / 2 - size.height() / 2 + kPictureDrop);
    }
    QPainter painter(this);
    LoadIconResource(kPickPicture).paint(&painter, QRect(at, size));
}
