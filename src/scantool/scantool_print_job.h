// CScantoolPrintJob: prints one page of scan-tool data: a header naming the shop, the product, the
// date and time, the snapshot and its frames, then either the data list of the current frame (two
// sensors to a line) or the current view as it draws itself. The job runs its dialog and prints
// inside its constructor, through the printer helpers and without the Printing box; nothing of it
// outlives the command. A printer that cannot be opened is reported (44) and nothing is printed.
#pragma once

#include <QString>

class CScantoolInterface;
class CScantoolView;
class QPainter;
class QWidget;

class CScantoolPrintJob {
public:
    // runDialog false prints the current printer's page without asking (dataList chooses the content).
    CScantoolPrintJob(CScantoolInterface* link, CScantoolView* view, QWidget* parent, bool runDialog = true,
                      bool dataList = true);

    bool Printed() const { return printed_; }
    // The file or queue the page went to.
    QString Output() const { return output_; }

private:
    void Print(QWidget* parent);
    void PrintHeader(QPainter& painter, int left, int& y) const;
    void PrintDataList(QPainter& painter, int left, int right, int& y) const;

    CScantoolInterface* link_;
    CScantoolView* view_;
    bool dataList_ = false;
    bool screen_ = false;
    bool printed_ = false;
    QString output_;
};
