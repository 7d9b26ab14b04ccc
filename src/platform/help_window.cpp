#include "platform/help_window.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace platform {

namespace {

const QString kTopicRoot = QStringLiteral(":/zov/help/");
const QString kTopicSuffix = QStringLiteral(".md");
constexpr int kWindowWidth = 600;
constexpr int kWindowHeight = 640;
// The most that a window manager's frame adds around the window: its title bar and borders.
constexpr QSize kFrameAllowance(16, 48);

// Topic names are plain file stems: nothing from outside can name a path.
bool IsTopicName(const QString& topic) {
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9_]+$"));
    return plain.match(topic).hasMatch();
}

QUrl TopicUrl(const QString& topic) {
    return QUrl(QStringLiteral("qrc") + kTopicRoot + topic + kTopicSuffix);
}

// Serves the compiled-in topics only: a page from a help file can name no file or address.
class TopicBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = source().resolved(name);
        if (url.scheme() != QLatin1String("qrc") || !url.path().startsWith(kTopicRoot.mid(1))) return {};
        return QTextBrowser::loadResource(type, url);
    }
};

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new TopicBrowser(this)),
      back_(new QPushButton(tr("&Back"), this)) {
    setWindowTitle(tr("Help"));
    setObjectName(QStringLiteral("helpWindow"));
    auto* contents = new QPushButton(tr("&Contents"), this);
    auto* close = new QPushButton(tr("C&lose"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    back_->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(QLatin1String(kContentsTopic)); });
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // On a small screen (800 x 600) the window keeps within it, frame and all.
    QSize size(kWindowWidth, kWindowHeight);
    if (const QScreen* shown = screen())
        size =
            size.boundedTo(shown->availableGeometry().size() - kFrameAllowance).expandedTo(minimumSizeHint());
    resize(size);
}

bool HelpWindow::HasTopic(const QString& topic) {
    return IsTopicName(topic) && QFile::exists(kTopicRoot + topic + kTopicSuffix);
}

QString HelpWindow::TopicText(const QString& topic) {
    if (!HasTopic(topic)) return {};
    QFile file(kTopicRoot + topic + kTopicSuffix);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

bool HelpWindow::ShowTopic(const QString& topic) {
    const bool found = HasTopic(topic);
    const QString shown = found ? topic : QLatin1String(kContentsTopic);
    browser_->setOpenLinks(true);
    browser_->setSource(TopicUrl(shown), QTextDocument::MarkdownResource);
    Present();
    return found;
}

void HelpWindow::ShowPage(const QString& title, const QString& markdown) {
    browser_->setOpenLinks(false);
    browser_->setSource(QUrl());
    browser_->clearHistory();
    browser_->document()->setMarkdown(markdown,
                                      QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub) |
                                          QTextDocument::MarkdownNoHTML);
    setWindowTitle(title);
    Present();
}

void HelpWindow::Present() {
    BelongToModal();
    show();
    raise();
    activateWindow();
}

void HelpWindow::BelongToModal() {
    // Help asked for from a modal dialog stands over that dialog and takes input while it is up: a window
    // that belongs to the modal one is not blocked by it. Belonging is not ownership: the window stays
    // when the dialog goes, and then belongs to the modal dialog under it, if any, or stands on its own
    // again (over its parent's window, if it has a parent).
    QWidget* modal = QApplication::activeModalWidget();
    if (modal) modal = modal->window();
    if (modal == this) modal = nullptr;
    if (modal != modalOwner_) {
        if (modalOwner_) modalOwner_->removeEventFilter(this);
        modalOwner_ = modal;
        if (modalOwner_) modalOwner_->installEventFilter(this);
    }
    // Window managers keep a dialog over the window it belongs to, not a plain window: while the window
    // belongs to a modal dialog it is a dialog itself. A change of type hides the window.
    const Qt::WindowType type = modalOwner_ ? Qt::Dialog : Qt::Window;
    if (windowType() != type) setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | type);
    const QWidget* owner = modalOwner_      ? modalOwner_.data()
                           : parentWidget() ? parentWidget()->window()
                                            : nullptr;
    winId();
    QWindow* ownerWindow = owner ? owner->windowHandle() : nullptr;
    if (windowHandle()->transientParent() != ownerWindow) windowHandle()->setTransientParent(ownerWindow);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == modalOwner_ && event->type() == QEvent::Hide) {
        modalOwner_->removeEventFilter(this);
        modalOwner_ = nullptr;
        // Once the dialog has gone, the window moves on, still on show and on top.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (modalOwner_) return;
                const bool shown = isVisible();
                BelongToModal();
                if (shown) {
                    show();
                    raise();
                }
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

QString HelpWindow::CurrentTopic() const {
    const QString path = browser_->source().path();
    if (path.isEmpty()) return {};
    return QFileInfo(path).completeBaseName();
}

}  // namespace platform
