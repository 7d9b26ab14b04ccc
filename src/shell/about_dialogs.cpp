#include "shell/about_dialogs.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "data/product_configuration.h"
#include "platform/ini_file.h"
#include "platform/string_table.h"
#include "platform/system_memory.h"
#include "shared/app_paths.h"
#include "shared/pictures.h"
#include "shared/screen_scaler.h"
#include "shell/about_texts.h"
#include "ui_about_dlg.h"
#include "ui_main_about_dlg.h"

namespace {

constexpr QPoint kIconPosition(4, 4);
constexpr QSize kIconSize(32, 32);
constexpr int kMinimumSettingLimit = 13;

// The icon keeps its place in the template as the dialog scales.
void DrawAppIcon(QWidget* dialog) {
    QRect place(kIconPosition, kIconSize);
    if (g_pScreenScaler && g_pScreenScaler->IsEnabled()) {
        const float factor = std::min(g_pScreenScaler->xScale(), g_pScreenScaler->yScale());
        const int side = static_cast<int>(static_cast<float>(kIconSize.width()) * factor);
        place = QRect(g_pScreenScaler->ScalePoint(kIconPosition), QSize(side, side));
    }
    const QImage icon = LoadResIcon(QString::fromLatin1(kAppIconName), place.size());
    if (icon.isNull()) return;
    QPainter painter(dialog);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, icon);
}

// A box of a fixed size: a caption and a close button, nothing to resize it with.
void SetBoxFlags(QWidget* dialog) {
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint);
}

}  // namespace

CMainAboutDlg::CMainAboutDlg(QWidget* parent, std::function<void()> onClosed)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent),
      ui_(std::make_unique<Ui::CMainAboutDlg>()),
      onClosed_(std::move(onClosed)) {
    ui_->setupUi(this);
    SetBoxFlags(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &CMainAboutDlg::accept);
    // As the title window it stands while the main frame is built and is closed, mostly before it
    // has painted: the start-up does not wait for the font database on its account.
    NarrowFontAtFirstPaint();
    show();
}

CMainAboutDlg::~CMainAboutDlg() = default;

void CMainAboutDlg::ShowOkButton() {
    ui_->okButton->show();
    ui_->okButton->setFocus();
}

bool CMainAboutDlg::OnInitDialog() {
    CScalingDialog::OnInitDialog();
    ComposeTexts();
    ShowTexts();
    if (ParentWindow()) CenterOverParent();
    return true;
}

void CMainAboutDlg::ComposeTexts() {
    caption_ = AboutCaption(ProgramTitle());
    setWindowTitle(caption_);
    version_ = GetExeVersionString(platform::OwnVersionInfo());
}

void CMainAboutDlg::ShowTexts() {
    setWindowTitle(caption_);
    ui_->titleLabel->setText(caption_);
    ui_->versionLabel->setText(version_);
}

void CMainAboutDlg::OnOK() {
    CScalingDialog::OnOK();
    if (onClosed_) onClosed_();
}

void CMainAboutDlg::OnCancel() {
    OnOK();
}

bool CMainAboutDlg::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) ShowTexts();
    return CScalingDialog::event(event);
}

void CMainAboutDlg::paintEvent(QPaintEvent* event) {
    CScalingDialog::paintEvent(event);
    DrawAppIcon(this);
}

CAboutDlg::CAboutDlg(QWidget* parent)
    : CScalingDialog(g_pScreenScaler, kTemplateId, parent), ui_(std::make_unique<Ui::CAboutDlg>()) {
    ui_->setupUi(this);
    SetBoxFlags(this);
    connect(ui_->okButton, &QPushButton::clicked, this, &CAboutDlg::accept);
}

CAboutDlg::~CAboutDlg() = default;

bool CAboutDlg::OnInitDialog() {
    CScalingDialog::OnInitDialog();
    const QString title = ProgramTitle();
    setWindowTitle(AboutCaption(title));
    ui_->titleLabel->setText(title);

    const auto version = platform::OwnVersionInfo();
    QString line = GetExeVersionString(version);
    if (version) {
        const QString minimum =
            platform::GetProfileString(GetSharedIniPath(), QStringLiteral("Setup"), QStringLiteral("Minimum"))
                .left(kMinimumSettingLimit);
        line += InstallKindText(CurrentProductConfiguration().IsNetworkWorkstation(), minimum);
    }
    ui_->versionLabel->setText(line);
    ui_->memoryValue->setText(FreeMemoryText(platform::FreeMemoryBytes()));
    ui_->resourcesValue->setText(FreeShareText(platform::FreeMemoryPercent()));
    CenterOverParent();
    return true;
}

void CAboutDlg::paintEvent(QPaintEvent* event) {
    CScalingDialog::paintEvent(event);
    DrawAppIcon(this);
}
