/*
 * Connects the button list of lumenar.ini to widgets in a parent window. The constructor reads the
 * buttons, loads their pictures and lays them out; after that, painting comes in through
 * DrawButton and a press through OnButton, both by control identifier. The CLumenarButtonPlace
 * widgets are found in the parent by that identifier, not created or deleted here. The position in
 * the list ties item, identifier and picture together, so pictures_ must keep the list's order.
 */
#include "screens/sections/lumenar_buttons.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "data/current_vehicle.h"
#include "data/lumenar_directory.h"
#include "platform/dib_file.h"
#include "platform/dos_path.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "shared/app_paths.h"
#include "shared/controls.h"
#include "shared/dos_file.h"
#include "shared/scaling_dialog.h"
#include "shared/shell_link.h"
#include "shared/watch_log.h"

namespace {

const QString kButtonIni = QStringLiteral("lumenar.ini");
constexpr int kKeyListLength = 256;  // the key names read, each with its terminator
constexpr int kPictureOffset = 4;
const QRgb kButtonFaceGrey = qRgb(192, 192, 192);

// The keys of a section, as many as fit the key list.
QStringList ListedKeys(const QString& iniPath, const QString& section) {
    QStringList keys;
    // Each key costs its length plus one. With keys of eight characters, 28 take 1 + 28 * 9 = 253
    // and fit; a 29th would need 262. Reading ends at the first key that does not fit, even if a
    // shorter one follows.
    int used = 1;  // the list's final terminator
    for (const QString& key : platform::GetProfileKeys(iniPath, section)) {
        used += int(key.size()) + 1;
        if (used > kKeyListLength) break;
        keys << key;
    }
    return keys;
}

QString HostFile(const QString& name) {
    QString path = GetHostDirectory();
    AppendPathComponent(path, name);
    return path;
}

}  // namespace

// A place starts hidden and disabled, so an identifier without a list item shows nothing;
// ShowButtons brings up the places that are in use.
CLumenarButtonPlace::CLumenarButtonPlace(int controlId, Drawer drawer, QWidget* parent)
    : QAbstractButton(parent), drawer_(std::move(drawer)) {
    SetControlId(this, controlId);
    setObjectName(QStringLiteral("lumenarButton%1").arg(controlId));
    setEnabled(false);
    hide();
}

void CLumenarButtonPlace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (drawer_) drawer_(painter, ControlId(this), isDown());
    // The focus frame is drawn after the button so that the picture does not cover it.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

CLumenarButtons::CLumenarButtons(QWidget* parent, const QString& makeName, const QString& sectionTitle)
    : parent_(parent), sectionTitle_(sectionTitle) {
    ShellLink* shell = Shell();
    // Without the shell's flag no list is made. Methods that may be called later test buttonList_
    // for this reason.
    if (!shell || !shell->LumenarFlag()) return;
    buttonList_ = std::make_unique<CLumenarButtonList>();
    enabled_ = true;
    ReadButtons(makeName);
    // The order matters from here: the pictures follow the finished list, and the places are shown
    // only when there is something to draw.
    if (buttonList_->IsEmpty()) return;
    LoadPictures();
    LayoutButtons();
}

// The widgets stay in the parent and are only hidden and disabled, ready for another object of
// this class to show them again.
CLumenarButtons::~CLumenarButtons() {
    if (!buttonList_ || !parent_) return;
    for (const CLumenarButtonItem& item : buttonList_->Items()) {
        if (QWidget* place = FindControl(parent_, item.controlId)) {
            place->hide();
            place->setEnabled(false);
        }
    }
}

void CLumenarButtons::ReadButtons(const QString& makeName) {
    if (!buttonList_) return;
    const QString iniPath = HostFile(kButtonIni);
    const QString section = makeName + QLatin1Char('|') + sectionTitle_;
    for (const QString& key : ListedKeys(iniPath, section))
        buttonList_->Append(key, platform::GetProfileString(iniPath, section, key));
}

// Expects a finished list and is to run once per object, since every call appends to pictures_.
// Frames are stored by name, so buttons of the same type share the loaded pair for normal and
// pressed.
void CLumenarButtons::LoadPictures() {
    for (const CLumenarButtonItem& item : buttonList_->Items()) {
        for (const bool pressed : {false, true}) {
            const QString name = LumenarFrameName(item.type, pressed);
            if (frames_.count(name) != 0) continue;
            QString failure;
            if (std::optional<LumenarFrame> frame = LoadLumenarFrame(LumenarFramePath(name), &failure)) {
                frames_[name] = *frame;
            } else {
                // Reported once; the button is drawn with what there is.
                frames_[name] = LumenarFrame{};
                platform::MessageBox(QApplication::activeWindow(), failure, QStringLiteral("Failed"),
                                     platform::MB_OK);
            }
        }
        // A name that would lead out of the host directory has no picture.
        const QString pictureName = item.FileStem() + QStringLiteral(".BMP");
        QImage picture;
        if (platform::IsPlainFileName(pictureName)) {
            const QRgb face = parent_ ? parent_->palette().color(QPalette::Button).rgb() : kButtonFaceGrey;
            picture = platform::ReadDibFile(HostFile(pictureName), {{kButtonFaceGrey, face}});
        }
        // A picture is appended even when it is null; leaving it out would shift the pictures of
        // the buttons after it.
        pictures_.push_back(picture);
    }
}

void CLumenarButtons::LayoutButtons() {
    if (!buttonList_ || !parent_) return;
    // A parent that is not a CScalingDialog keeps the factor 1.
    QSizeF scale(1.0, 1.0);
    if (const auto* dialog = qobject_cast<const CScalingDialog*>(parent_.data()))
        scale = dialog->ChildScale();
    // side_ has to be set before the places are shown, because DrawButton scales frame and picture
    // by it. It is the smaller factor, as in the list's own layout, so the drawing fits the
    // rectangle.
    side_ = std::min(scale.width(), scale.height());
    buttonList_->LayoutButtons(parent_->rect(), scale);
    ShowButtons(parent_);
}

void CLumenarButtons::ShowButtons(QWidget* parent) {
    if (!buttonList_ || !parent) return;
    for (const CLumenarButtonItem& item : buttonList_->Items()) {
        QWidget* place = FindControl(parent, item.controlId);
        // An item without a widget in the parent is passed over; the others are still shown.
        if (!place) continue;
        place->setEnabled(true);
        place->setGeometry(item.rect);
        place->setAccessibleName(item.name);
        place->show();
        place->update();
    }
}

void CLumenarButtons::DrawButton(QPainter& painter, int controlId, bool pressed) {
    // The look-up also makes this item current, so painting moves the list's current item.
    if (!buttonList_ || !buttonList_->FindById(controlId)) return;
    const CLumenarButtonItem& item = *buttonList_->Current();
    const QPalette palette = parent_ ? parent_->palette() : QApplication::palette();
    const auto frame = frames_.find(LumenarFrameName(item.type, pressed));
    if (frame != frames_.end() && !frame->second.size.isEmpty()) {
        const QSizeF size = QSizeF(frame->second.size) * side_;
        DrawLumenarFrame(painter, frame->second, QRectF(QPointF(0, 0), size), palette);
    }
    // Undoes the numbering of the list: identifier 8002 takes pictures_[2]. A missing picture
    // leaves just the frame.
    const size_t index = size_t(item.controlId - kFirstControlId);
    if (index >= pictures_.size() || pictures_[index].isNull()) return;
    const QImage& picture = pictures_[index];
    // A pressed button shifts its picture by one unscaled pixel to the right and down: at a factor
    // of 1.5 the offset goes from 6 to 7.5.
    const double offset = (kPictureOffset + (pressed ? 1 : 0)) * side_;
    painter.drawImage(QRectF(QPointF(offset, offset), QSizeF(picture.size()) * side_), picture);
}

void CLumenarButtons::OnButton(int controlId) {
    if (!enabled_ || !buttonList_ || buttonList_->IsEmpty()) return;
    buttonList_->FindById(controlId);
    const CLumenarButtonItem* item = buttonList_->Current();
    if (!item || item->name.isEmpty()) return;
    const CurrentVehicle& vehicle = g_currentVehicle;
    CWatchRecord record;
    record.year = vehicle.yearName;
    record.make = vehicle.makeName;
    record.model = vehicle.modelName;
    record.section = sectionTitle_;
    record.helpFile = item->name;
    // The record is written before the checks below, so a press is logged even when no help opens.
    // It carries the full key name, not the shortened file stem.
    WriteWatchRecord(kWatchButtonHelp, record);
    if (item->helpContext < 0) return;
    if (!LumenarHasProducts()) return;
    const int context = item->helpContext;
    // The stem is cut to eight characters: the key "TRANSMISSION" opens "TRANSMIS.HLP".
    const QString fileName = item->FileStem() + QStringLiteral(".HLP");
    const std::optional<QString> directory = RequestLumenarDirectory(true);
    // Without a directory the press ends here and no help is opened.
    if (!directory) return;
    if (ShellLink* shell = Shell()) shell->OpenHelpFile(*directory, fileName, context);
}
