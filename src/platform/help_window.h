// The help window: one top-level window that shows the program's help topics, Markdown files compiled
// into the program under :/zov/help/ ("<topic>.md"; "contents" links them into the user's manual).
//
// Ownership: the caller owns the window (the viewer's application object keeps one for the run); the
// browser inside belongs to it. A topic that does not exist shows the contents page instead. The browser
// loads nothing but the compiled-in topics. Shown while a modal dialog is up, the window stands over that
// dialog and takes input; it outlives the dialog.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QTextBrowser;
class QPushButton;

namespace platform {

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kContentsTopic = "contents";

    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows and raises the window on a topic; false (contents shown) when there is no such topic.
    bool ShowTopic(const QString& topic);
    // Shows a page of a help file (Markdown) under a title; its links and pictures lead nowhere.
    void ShowPage(const QString& title, const QString& markdown);
    // The topic on show ("" before the first), taken from the page the user has followed links to.
    QString CurrentTopic() const;
    QTextBrowser* Browser() const { return browser_; }

    // Whether a topic of that name is compiled in, and its Markdown text (empty when none).
    static bool HasTopic(const QString& topic);
    static QString TopicText(const QString& topic);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Present();
    // Makes the window belong to the modal dialog that is up, or else to its parent's window, if any.
    void BelongToModal();

    QTextBrowser* browser_;
    QPushButton* back_;
    QPointer<QWidget> modalOwner_;
};

}  // namespace platform
