#include "shell/loading_dlg.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kMargin = 24;

}  // namespace

CLoadingDlg::CLoadingDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Loading Application..."));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(new QLabel(QStringLiteral("Loading Application..."), this));
    setModal(false);
}
