/*
 * Shows every sensor of the current frame as text, two name and value pairs to a line, on screen
 * and on paper. Refresh sets the frame caption and rebuilds the list; FillValueList gathers the
 * values, has ComputeTabStops place the columns and then adds the lines from ValueLines. Names and
 * values are read afresh from the connection object each time.
 */
#include "scantool/scantool_all_view.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>

#include "scantool/scantool_chart_view.h"
#include "scantool/scantool_interface.h"
#include "shared/app_paths.h"
#include "shared/controls.h"
#include "shared/dev_list_box.h"
#include "ui_scantool_all_view.h"

namespace {

constexpr int kValueLimit = 20;
constexpr int kNamePad = 22;
constexpr int kPairPad = 36;
constexpr int kPrintLineStep = 48;
constexpr int kTabEndGap = 40;

// Pads to 22 characters with the colon included; a longer name is not cut and pushes its value
// right.
QString PaddedName(const QString& name) {
    return (name + QLatin1Char(':')).leftJustified(kNamePad, QLatin1Char(' '));
}

}  // namespace

CScantoolAllView::CScantoolAllView(CScantoolInterface* link, const QRect& fitRect, QWidget* parent,
                                   int startFlag)
    : CScantoolView(link, fitRect, parent, kTemplateId, CScantoolInterface::kTableAll),
      ui_(std::make_unique<Ui::CScantoolAllView>()),
      list_(std::make_unique<CDevListBox>(true)),
      startFlag_(startFlag) {
    ui_->setupUi(this);
    list_->SetControl(kValueList, this);
    list_->SetIniSource(QStringLiteral("Sensor Value List"), GetZovIniPath());
    StartDialog();
}

CScantoolAllView::~CScantoolAllView() = default;

bool CScantoolAllView::OnInitDialog() {
    CScantoolView::OnInitDialog();
    if (startFlag_ == 1 && Interface()->GetSnapshotName() == QLatin1String(CScantoolInterface::kNoSnapshot))
        DisableButtons();
    return true;
}

void CScantoolAllView::InitRightArea() {
    list_->Initialize(false);
}

void CScantoolAllView::OpenInRealTime() {
    Interface()->SetCurrentFrame(Interface()->GetLastFrame());
}

void CScantoolAllView::ShowNewData() {
    CScantoolInterface* link = Interface();
    link->ResetCurrentFrame();
    // Counts frame 0 between the two ends: -10 to 20 gives 31.
    SetFrameCount(std::abs(link->GetLastFrame()) + std::abs(link->GetFirstFrame()) + 1);
    UpdateModeCaption();
    Refresh();
}

void CScantoolAllView::Refresh() {
    SetFrameCaption(Interface()->CurrentFrame(), FrameCount());
    FillValueList();
}

QStringList CScantoolAllView::ValueLines() const {
    const CScantoolInterface* link = Interface();
    const QStringList names = link->GetSensorNames();
    QStringList lines;
    for (int i = 0; i < names.size(); i += 2) {
        QString line = names[i] + QStringLiteral(":\t") + link->FormatSensorValue(i).left(kValueLimit) +
                       QLatin1Char('\t');
        // With an odd number of sensors the last line ends after its left pair and a tab.
        if (i + 1 < names.size())
            line += names[i + 1] + QStringLiteral(":\t") + link->FormatSensorValue(i + 1).left(kValueLimit);
        lines.append(line);
    }
    return lines;
}

void CScantoolAllView::ComputeTabStops(const QStringList& names, const QStringList& values) {
    auto* list = qobject_cast<QListWidget*>(FindControl(this, kValueList));
    if (!list || names.isEmpty()) return;
    qsizetype longest = 0;
    for (qsizetype i = 1; i < names.size(); ++i) {
        // Longest by character count, not pixels; the first of equals stays.
        if (names[i].size() > names[longest].size()) longest = i;
    }
    const QFontMetrics metrics(list_->TextFont());
    // Each pair's column is measured by its own widest value: measured by the longest name's value
    // alone, a wider one ran past its tab stop and pushed the rest of its line a column on.
    auto widestFrom = [&](qsizetype first) {
        // Even positions are the left column and odd ones the right, hence the step of 2. With a
        // single sensor there is no index 1, so the search falls back to 0.
        qsizetype widest = first < values.size() ? first : 0;
        for (qsizetype i = widest; i < values.size(); i += 2) {
            if (metrics.horizontalAdvance(values[i]) > metrics.horizontalAdvance(values[widest])) widest = i;
        }
        return values.value(widest);
    };
    const QString named = names[longest] + QStringLiteral(":   ");
    const int t1 = metrics.horizontalAdvance(named);
    const int w2 = metrics.horizontalAdvance(named + widestFrom(0) + QStringLiteral("     "));
    const int w4 = metrics.horizontalAdvance(named + widestFrom(1)) + kTabEndGap;
    // The right pair sits as far right as its width and the end gap allow, but not before the left
    // pair's end. With w2 180 and w4 190, a list 500 wide gives 310, while one 300 wide gives 110
    // and so takes 180.
    const int t2 = std::max(list->width() - w4, w2);
    tabStops_[0] = t1;
    tabStops_[1] = t2;
    tabStops_[2] = t2 + t1;
    list_->SetTabStops(3, tabStops_);
}

void CScantoolAllView::FillValueList() {
    auto* list = qobject_cast<QListWidget*>(FindControl(this, kValueList));
    if (!list) return;
    // Comes first, since ComputeTabStops measures with TextFont().
    list_->LoadFont();
    list->setUpdatesEnabled(false);
    list->clear();
    const QStringList names = Interface()->GetSensorNames();
    QStringList values;
    for (int i = 0; i < names.size(); ++i)
        values.append(Interface()->FormatSensorValue(i).left(kValueLimit));
    if (!names.isEmpty()) ComputeTabStops(names, values);
    list->addItems(ValueLines());
    list->setUpdatesEnabled(true);
}

void CScantoolAllView::PrintScreen(ScantoolPrintPlace& place) {
    if (!place.painter) return;
    const CScantoolInterface* link = Interface();
    const QStringList names = link->GetSensorNames();
    int y = place.at.y();
    for (int i = 0; i < names.size(); i += 2) {
        // A value of 2 characters after a short name makes 22 + 4 + 2 = 28, filled up to 36, so
        // the second name starts after 40 characters.
        QString line =
            (PaddedName(names[i]) + QStringLiteral("    ") + link->FormatSensorValue(i).left(kValueLimit))
                .leftJustified(kPairPad, QLatin1Char(' '));
        if (i + 1 < names.size())
            line += QStringLiteral("    ") + PaddedName(names[i + 1]) + QStringLiteral("    ") +
                    link->FormatSensorValue(i + 1).left(kValueLimit);
        // The step is 48 at 300 dpi and 96 at 600. It is added before drawing, so the first line
        // lies one step below the given place.
        y += kPrintLineStep * place.dpiY / 300;
        CScantoolChartView::TextOut(*place.painter, place.at.x(), y, line);
    }
}
