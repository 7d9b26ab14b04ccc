// CScantoolSelectedView: the "Table - Selected" scan-tool screen (template 1162): eight slots, each
// a sensor chosen in its combo and that sensor's value in the current frame.
#pragma once

#include <memory>

#include "scantool/scantool_slot_view.h"

namespace Ui {
class CScantoolSelectedView;
}

class CScantoolSelectedView : public CScantoolSlotView {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 1162;
    static constexpr int kSlots = 8;

    CScantoolSelectedView(CScantoolInterface* link, const QRect& fitRect, QWidget* parent);
    ~CScantoolSelectedView() override;

    void PrintScreen(ScantoolPrintPlace& place) override;

protected:
    const char* SourceName() const override { return "stoolsel"; }

private:
    std::unique_ptr<Ui::CScantoolSelectedView> ui_;
};
