// The window of UPDATE.EXE: what the run does, a gauge, and one button. While the run waits for
// the viewer the button cancels it; while files are copied it is off; at the end it closes the
// window, which a successful run also does by itself after a moment.
//
// Ownership: the window owns its widgets; the run belongs to the caller and outlives the window.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class CUpdateWindow;
}

namespace update {

class UpdateRun;

class CUpdateWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr int kResultShownMs = 3000;

    explicit CUpdateWindow(UpdateRun& run, QWidget* parent = nullptr);
    ~CUpdateWindow() override;

    QString StatusText() const;

protected:
    void reject() override;

private:
    void OnProgress(const QString& text, int percent);
    void OnFinished(bool succeeded, const QString& message);

    std::unique_ptr<Ui::CUpdateWindow> ui_;
    UpdateRun& run_;
    bool finished_ = false;
};

}  // namespace update
