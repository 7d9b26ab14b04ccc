/*
 * Keeps the query as a copy but the candidates array by reference, so that array must outlive the
 * box, and wires the buttons handed to ConnectButtons; Help does nothing while there is no shell.
 */
#include "screens/prom/prom_id_dialog.h"

#include <QPushButton>

#include "shared/screen_scaler.h"
#include "shared/shell_link.h"

CPromIdDialog::CPromIdDialog(int templateId, const PromQuery& query, PromNumbers& candidates, QWidget* parent)
    : CScalingDialog(g_pScreenScaler, templateId, parent), query_(query), candidates_(candidates) {}

void CPromIdDialog::ConnectButtons(QPushButton* ok, QPushButton* cancel, QPushButton* help) {
    connect(ok, &QPushButton::clicked, this, &CPromIdDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CPromIdDialog::reject);
    connect(help, &QPushButton::clicked, this, [] {
        if (Shell()) Shell()->ShowHelp();
    });
}
