// CPromDlg3: the PROM information screen (template 1156): everything the data say about one PROM
// (prom_information.h). From it the supersession list (prom_supercession_dlg.h) shows another PROM
// of the chain in its place, and the TSB button opens the bulletin that a comment names: the user
// picks one of them (select_tsb_dlg.h), the bulletin's article is located (tsb_lookup.h) and the frame
// is asked to open it. Enter does nothing; Escape goes to the previous screen.
//
// A PROM that cannot be read leaves the screen without values. Information() hands the shown texts
// to a printout.
#pragma once

#include <array>
#include <memory>

#include "screens/prom/prom_information.h"
#include "screens/prom/prom_record.h"
#include "shared/scaling_dialog.h"

namespace platform {
struct PrinterMode;
}
class CDevListBox;
class QListWidget;

namespace Ui {
class CPromDlg3;
}

class CPromDlg3 : public CScalingDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 1156;
    static constexpr int kInfoList = 101;
    static constexpr int kSupercessionButton = 235;
    static constexpr int kTsbButton = 350;
    static constexpr uint32_t kHelpContext = 0x20484;

    CPromDlg3(const QRect& screenRect, uint32_t recordNumber, int yearRef, QWidget* owner);
    ~CPromDlg3() override;

    uint32_t RecordNumber() const { return recordNumber_; }
    int YearRef() const { return yearRef_; }
    bool HasProm() const { return loaded_; }
    const CPromRecord& Prom() const { return prom_; }
    const PromInformation& Information() const { return info_; }
    QListWidget* InfoList() const;
    // Prints the PROM and its successors on one page per copy (prom_print.cpp).
    void PrintPromInformation(const QString& device, const QString& driver, const QString& port,
                              const platform::PrinterMode* mode);
    void ScaleToScreen(const QRect& fitRect) override;

    // The two buttons' work, also for tests.
    void OnSupercessionList();
    void OnRelatedTsb();

protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;

private:
    void FillScreen();
    void SetListTabStops();

    std::unique_ptr<Ui::CPromDlg3> ui_;
    std::unique_ptr<CDevListBox> list_;
    QRect screenRect_;
    uint32_t recordNumber_;
    int yearRef_;
    CPromRecord prom_;
    PromInformation info_;
    bool loaded_ = false;
    std::array<int, 2> tabStops_{};
};
