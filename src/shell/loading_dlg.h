// CLoadingDlg: the small modeless "Loading Application..." notice that stands while a vehicle handed
// over by another program is being taken. The caller owns it and deletes it when done; it holds no
// state and cannot fail beyond not being shown.
#pragma once

#include <QDialog>

class CLoadingDlg : public QDialog {
    Q_OBJECT
public:
    explicit CLoadingDlg(QWidget* parent);
};
