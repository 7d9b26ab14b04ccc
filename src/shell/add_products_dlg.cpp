#include "shell/add_products_dlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <cerrno>

#include "data/disc_lib.h"
#include "data/product_list.h"
#include "platform/dos_path.h"
#include "platform/file_handle.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "shared/app_paths.h"
#include "shared/error_report.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "shell/product_search_dlg.h"
#include "ui_add_products_dlg.h"

namespace {

constexpr uint32_t kHelpContext = 0x20000 + CAddProductsDlg::kTemplateId;
constexpr int kDriveSearchLimit = 26;
constexpr int kSlotCount = 3;
constexpr int kSlotValueLimit = 79;
constexpr uint32_t kErrorNoSlot = 1;
constexpr uint32_t kErrorIniWrite = 4;
constexpr uint32_t kErrorNoMemory = 14;
constexpr uint32_t kErrorInstalled = 21;
// The causes of a file error, as file exceptions number them.
constexpr uint32_t kCauseGeneric = 1;
constexpr uint32_t kCauseNotFound = 2;
constexpr uint32_t kCauseAccessDenied = 5;
constexpr uint32_t kCauseSharing = 11;
const QString kDefinitionFile = QStringLiteral("EXESDEF.FLE");
const QString kInstalling = QStringLiteral("Installing 3rd Party Extensions.");
const QString kExternalProducts = QStringLiteral("External Products");
const QString kExternalProductNames = QStringLiteral("ExternalProductNames");

enum DriveKind { kFloppy, kHard, kCdRom, kNetwork };

uint32_t FileErrorCause(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return kCauseNotFound;
        case EACCES:
        case EPERM:
            return kCauseAccessDenied;
        case EBUSY:
        case EAGAIN:
            return kCauseSharing;
        default:
            return kCauseGeneric;
    }
}

// A PATH value that stays below the directory it is joined to: no drive, no "..".
bool IsRelativeInside(const QString& path) {
    if (path.isEmpty() || path.contains(u':') || path.startsWith(u'\\')) return false;
    for (const QString& part : path.split(u'\\', Qt::SkipEmptyParts))
        if (part == u"." || part == u"..") return false;
    return true;
}

QString Joined(const QString& directory, const QString& name) {
    return directory.endsWith(u'\\') ? directory + name : directory + u'\\' + name;
}

}  // namespace

CAddProductsDlg::CAddProductsDlg(QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent), ui_(std::make_unique<Ui::CAddProductsDlg>()) {
    ui_->setupUi(this);
    connect(ui_->floppyDrives, &QCheckBox::clicked, this, [this](bool on) { SelectDrives(kFloppy, on); });
    connect(ui_->hardDrives, &QCheckBox::clicked, this, [this](bool on) { SelectDrives(kHard, on); });
    connect(ui_->cdRomDrives, &QCheckBox::clicked, this, [this](bool on) { SelectDrives(kCdRom, on); });
    connect(ui_->networkDrives, &QCheckBox::clicked, this, [this](bool on) { SelectDrives(kNetwork, on); });
    connect(ui_->searchButton, &QPushButton::clicked, this, &CAddProductsDlg::OnSearch);
    connect(ui_->installButton, &QPushButton::clicked, this, &CAddProductsDlg::OnInstall);
    connect(ui_->closeButton, &QPushButton::clicked, this, &CAddProductsDlg::reject);
    connect(ui_->helpButton, &QPushButton::clicked, this, [] {
        if (!Shell()) return;
        Shell()->SetHelpContext(kHelpContext);
        Shell()->ShowHelp();
    });
}

CAddProductsDlg::~CAddProductsDlg() {
    delete search_.data();
    if (Shell()) Shell()->EnableToolbar(1);
}

CProductSearchDlg* CAddProductsDlg::SearchDialog() const {
    return search_.data();
}

QListWidget* CAddProductsDlg::DriveList() const {
    return ui_->driveList;
}

QListWidget* CAddProductsDlg::ProductList() const {
    return ui_->productList;
}

bool CAddProductsDlg::IsCdRom(int drive) const {
    return DiscLibIsCDRomDrive(GetDiscLibrary(), drive) != 0;
}

bool CAddProductsDlg::OnInitDialog() {
    const bool result = CScalingDialog::OnInitDialog();
    if (Shell()) {
        Shell()->EnableToolbar(0);
        Shell()->SetHelpContext(kHelpContext);
    }
    // The list is sorted, so the drive numbers follow the rows as they came out.
    for (const platform::DriveInfo& drive : platform::Machine::current().drives())
        ui_->driveList->addItem(QStringLiteral("[-%1-]").arg(drive.letter.toLower()));
    for (int row = 0; row < ui_->driveList->count(); ++row) {
        const QChar letter = ui_->driveList->item(row)->text().at(2).toUpper();
        const int number = letter.unicode() - u'A';
        if (IsCdRom(number)) cdRomLetter_ = letter;
        driveNumbers_.push_back(number);
    }
    // Counted from 0, so that without floppy drives the first drive is not passed over.
    for (int i = 0; i < 2; ++i)
        if (i < static_cast<int>(driveNumbers_.size()) && driveNumbers_[static_cast<size_t>(i)] == i)
            firstNonFloppy_ = i + 1;
    ui_->hardDrives->setChecked(true);
    SelectDrives(kHard, true);
    ui_->productPrompt->setEnabled(false);
    ui_->productList->setEnabled(false);
    ui_->installButton->setEnabled(false);
    return result;
}

void CAddProductsDlg::SelectDrives(int kind, bool select) {
    for (int row = 0; row < static_cast<int>(driveNumbers_.size()); ++row) {
        const int number = driveNumbers_[static_cast<size_t>(row)];
        const auto drive = platform::Machine::current().drive(QChar(u'A' + number));
        bool matches = false;
        if (kind == kFloppy) {
            matches = row < 2 && number == row;
        } else if (row >= firstNonFloppy_ && drive) {
            const bool cd = IsCdRom(number);
            if (kind == kHard) matches = drive->type == platform::DriveType::Fixed && !cd;
            if (kind == kCdRom) matches = cd;
            if (kind == kNetwork) matches = drive->type == platform::DriveType::Network && !cd;
        }
        if (matches) ui_->driveList->item(row)->setSelected(select);
    }
    ui_->driveList->scrollToTop();
}

void CAddProductsDlg::OnSearch() {
    QList<int> rows;
    for (int row = 0; row < ui_->driveList->count() && rows.size() < kDriveSearchLimit; ++row)
        if (ui_->driveList->item(row)->isSelected()) rows << row;
    search_ = new (std::nothrow) CProductSearchDlg(this);
    if (!search_) {
        ReportError(kErrorNoMemory, kSourceProgram, QStringLiteral("Please shut down other applications."),
                    ZOV_HERE);
        return;
    }
    search_->show();
    ui_->productList->clear();
    products_.clear();
    productCount_ = 0;
    searched_.clear();
    for (const int row : rows) {
        const QChar letter = ui_->driveList->item(row)->text().at(2).toUpper();
        SearchDirectory(QString(letter) + QStringLiteral(":\\") + kDefinitionFile);
        if (!search_ || search_->Cancelled()) break;
    }
    delete search_.data();
}

bool CAddProductsDlg::SearchDirectory(const QString& pattern) {
    if (!search_ || search_->Cancelled()) return false;
    search_->ShowDirectory(pattern);
    QCoreApplication::processEvents();
    if (!search_ || search_->Cancelled()) return false;
    const QString directory = platform::DosDirectory(pattern);
    const QString name = platform::DosFileName(pattern);
    // A directory reached again (through a link) is not searched twice; a circle ends here.
    const QString real = QFileInfo(platform::RealPath(directory)).canonicalFilePath();
    if (real.isEmpty() || searched_.contains(real)) return true;
    searched_.insert(real);

    for (const platform::DirEntry& entry : platform::FindFiles(pattern, platform::kAttrNormal)) {
        if (entry.attributes & platform::kAttrDirectory) continue;
        QString text = ReadProductDefinition(Joined(directory, entry.name));
        if (text.isEmpty()) continue;
        text += QStringLiteral(" [") + directory.toLower() + u']';
        ui_->productPrompt->setEnabled(true);
        ui_->productList->setEnabled(true);
        ui_->installButton->setEnabled(true);
        auto* item = new QListWidgetItem(text);
        item->setData(Qt::UserRole, productCount_ - 1);
        ui_->productList->addItem(item);
    }
    for (const platform::DirEntry& entry :
         platform::FindFiles(Joined(directory, QStringLiteral("*.*")), platform::kAttrDirectory)) {
        if (entry.attributes != platform::kAttrDirectory || entry.name.startsWith(u'.')) continue;
        if (!SearchDirectory(Joined(Joined(directory, entry.name), name))) return false;
    }
    return true;
}

QString CAddProductsDlg::ReadProductDefinition(const QString& file) {
    if (productCount_ >= kProductLimit) return {};
    platform::FileHandle handle;
    if (!handle.open(file, platform::OF_READ | platform::OF_SHARE_DENY_NONE)) {
        ReportError(FileErrorCause(handle.lastError()), kSourceProgram, file, ZOV_HERE);
        return {};
    }
    QByteArray text(kDefinitionBytes, '\0');
    const int64_t count = handle.read(text.data(), kDefinitionBytes);
    if (count < 0) {
        ReportError(FileErrorCause(handle.lastError()), kSourceFileException, file, ZOV_HERE);
        return {};
    }
    text.truncate(static_cast<qsizetype>(count));
    const std::optional<QString> path = DefinitionValue(text, "PATH");
    if (!path || !ParseProductEntry(file, *path, text)) return {};
    return DefinitionValue(text, "DESCRIPTION").value_or(QString());
}

bool CAddProductsDlg::ParseProductEntry(const QString& file, const QString& pathValue,
                                        const QByteArray& text) {
    const QString media = DefinitionValue(text, "MEDIA").value_or(QString());
    const QString fileName = DefinitionValue(text, "FILENAME").value_or(QString());
    const QString group = DefinitionValue(text, "GROUP").value_or(QString());
    const QString description = DefinitionValue(text, "DESCRIPTION").value_or(QString());
    // A definition that lacks a key, or whose file name would leave its directory, adds nothing.
    if (group.isEmpty() || description.isEmpty() || !platform::IsPlainFileName(fileName)) return false;
    QString program;
    if (media == u"PROGRAM") {
        const QString wanted = Joined(platform::CurrentDirectory(), pathValue);
        if (!IsRelativeInside(pathValue) ||
            platform::DosDirectory(file).compare(wanted, Qt::CaseInsensitive) != 0)
            return false;
        program = Joined(platform::DosDirectory(file), fileName);
    } else if (media == u"DISK") {
        if (pathValue.isEmpty()) return false;
        program = Joined(pathValue, fileName);
    } else if (media == u"CD") {
        if (cdRomLetter_.isNull() || !IsRelativeInside(pathValue)) return false;
        program = QString(cdRomLetter_) + QStringLiteral(":\\") + Joined(pathValue, fileName);
    } else {
        return false;
    }
    products_.push_back({program, group});
    ++productCount_;
    return true;
}

std::optional<QString> CAddProductsDlg::DefinitionValue(const QByteArray& text, const char* key) {
    const QByteArray start = QByteArray(key) + '=';
    for (qsizetype line = 0; line < text.size();) {
        const qsizetype end = text.indexOf('\n', line);
        if (text.mid(line, start.size()) == start) {
            // A line that the file or the first bytes cut short holds no value.
            if (end < 0) return std::nullopt;
            QByteArray value = text.mid(line + start.size(), end - line - start.size());
            if (value.endsWith('\r')) value.chop(1);
            if (value.startsWith(' ')) value.remove(0, 1);
            return QString::fromLatin1(value);
        }
        if (end < 0) break;
        line = end + 1;
    }
    return std::nullopt;
}

void CAddProductsDlg::OnInstall() {
    const QString zovIni = GetZovIniPath();
    QString slot;
    for (int n = 1; n <= kSlotCount && slot.isEmpty(); ++n) {
        const QString key = QStringLiteral("Product%1").arg(n);
        if (platform::GetProfileString(zovIni, kExternalProductNames, key, QString())
                .left(kSlotValueLimit)
                .isEmpty())
            slot = key;
    }
    if (slot.isEmpty()) {
        ReportError(kErrorNoSlot, kSourceProgram, kInstalling, ZOV_HERE);
        return;
    }
    const QListWidgetItem* item = ui_->productList->currentItem();
    if (!item || !item->isSelected()) return;
    const int index = item->data(Qt::UserRole).toInt();
    if (index < 0 || index >= static_cast<int>(products_.size())) return;
    const ExternalProductEntry& product = products_[static_cast<size_t>(index)];
    if (!platform::GetProfileString(zovIni, kExternalProducts, product.productName, QString()).isEmpty()) {
        ReportErrorBrief(kErrorInstalled, kSourceProgram, product.productName, ZOV_HERE);
        return;
    }
    platform::WriteProfileString(zovIni, kExternalProducts, product.productName, product.programPath);
    if (!platform::WriteProfileString(zovIni, kExternalProductNames, slot, product.productName))
        ReportError(kErrorIniWrite, kSourceProgram, kInstalling, ZOV_HERE);
}
