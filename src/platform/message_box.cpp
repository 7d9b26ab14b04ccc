#include "platform/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <deque>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Room beside a caption for the window menu and the minimise, maximise and close buttons.
constexpr int kCaptionButtonsWidth = 120;

struct ScriptState {
    bool active = false;
    std::deque<int> answers;
    QList<MessageBoxRecord> shown;
    int beeps = 0;
};

ScriptState& Script() {
    static ScriptState state;
    return state;
}

// The buttons of a box type, left to right, with the answer each gives.
std::vector<std::pair<QMessageBox::StandardButton, int>> ButtonsOf(unsigned flags) {
    switch (flags & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
        case MB_ABORTRETRYIGNORE:
            return {{QMessageBox::Abort, IDABORT},
                    {QMessageBox::Retry, IDRETRY},
                    {QMessageBox::Ignore, IDIGNORE}};
        case MB_YESNOCANCEL:
            return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        case MB_YESNO:
            return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        case MB_RETRYCANCEL:
            return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
        default:
            return {{QMessageBox::Ok, IDOK}};
    }
}

// Index of the default button; a default beyond the last button falls back to the first.
size_t DefaultIndex(unsigned flags, size_t buttonCount) {
    size_t index = 0;
    if ((flags & MB_DEFMASK) == MB_DEFBUTTON2) index = 1;
    if ((flags & MB_DEFMASK) == MB_DEFBUTTON3) index = 2;
    return index < buttonCount ? index : 0;
}

QMessageBox::Icon IconOf(unsigned flags) {
    switch (flags & MB_ICONMASK) {
        case MB_ICONHAND:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// Escape gives Cancel where the box has one and OK on a lone OK box; other boxes leave it to Qt.
int EscapeAnswer(const std::vector<std::pair<QMessageBox::StandardButton, int>>& buttons) {
    for (const auto& button : buttons)
        if (button.second == IDCANCEL) return IDCANCEL;
    return buttons.size() == 1 ? buttons.front().second : 0;
}

}  // namespace

int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags) {
    const auto buttons = ButtonsOf(flags);
    const size_t defaultIndex = DefaultIndex(flags, buttons.size());
    ScriptState& script = Script();
    if (script.active) {
        int answer = buttons[defaultIndex].second;
        if (!script.answers.empty()) {
            answer = script.answers.front();
            script.answers.pop_front();
        }
        script.shown.append({caption, text, flags, answer});
        return answer;
    }

    QMessageBox box(IconOf(flags), caption, text, QMessageBox::NoButton,
                    owner ? owner : QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // A box is at least as wide as its caption, which the window manager would otherwise cut short.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont captionFont = box.font();
        captionFont.setBold(true);
        const int width = QFontMetrics(captionFont).horizontalAdvance(caption) + kCaptionButtonsWidth;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    std::vector<std::pair<QAbstractButton*, int>> added;
    added.reserve(buttons.size());
    for (const auto& [standard, answer] : buttons)
        added.emplace_back(box.addButton(standard), answer);
    box.setDefaultButton(static_cast<QPushButton*>(added[defaultIndex].first));
    const int escape = EscapeAnswer(buttons);
    for (const auto& [button, answer] : added)
        if (answer == escape) box.setEscapeButton(button);
    box.exec();
    for (const auto& [button, answer] : added)
        if (box.clickedButton() == button) return answer;
    // Closed without a button (the box went away with its owner).
    return escape != 0 ? escape : buttons[defaultIndex].second;
}

void MessageBeep(unsigned /*type*/) {
    ScriptState& script = Script();
    if (script.active) {
        ++script.beeps;
        return;
    }
    QApplication::beep();
}

void MessageBoxScript::begin() {
    ScriptState& script = Script();
    script = ScriptState();
    script.active = true;
}

void MessageBoxScript::end() {
    Script().active = false;
    Script().answers.clear();
}

bool MessageBoxScript::active() {
    return Script().active;
}

void MessageBoxScript::answer(int result) {
    Script().answers.push_back(result);
}

QList<MessageBoxRecord> MessageBoxScript::shown() {
    return Script().shown;
}

int MessageBoxScript::beeps() {
    return Script().beeps;
}

}  // namespace platform
