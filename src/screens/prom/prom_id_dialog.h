// What the three identifier boxes of the PROM Selection screen share: copies of the screen's year,
// make, model and engine, the screen's candidates array that a successful look-up fills
// (prom_selection_index.h), the Help button and the centring. A look-up that finds nothing has shown
// its message and keeps the box open; Cancel ends it with its own texts emptied.
#pragma once

#include <QString>

#include "screens/prom/prom_selection_index.h"
#include "shared/scaling_dialog.h"

class QPushButton;

struct PromQuery {
    QString year, make, model, engine;
};

class CPromIdDialog : public CScalingDialog {
    Q_OBJECT
public:
    static constexpr uint32_t kHelpContext = 0x20099;

    CPromIdDialog(int templateId, const PromQuery& query, PromNumbers& candidates, QWidget* parent);

protected:
    void ConnectButtons(QPushButton* ok, QPushButton* cancel, QPushButton* help);

    PromQuery query_;
    PromNumbers& candidates_;
};
