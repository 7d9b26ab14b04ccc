// The bulletin titles screen's printed title list.
#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "documents/print/print_page.h"
#include "platform/string_table.h"
#include "screens/bulletin/tsb_titles_dlg.h"
#include "screens/title_list_print.h"

namespace {

constexpr unsigned kNoticeString = 59143;

}  // namespace

void CTSBTitlesDlg::PrintTitleList(const QString& device, const QString& driver, const QString& port) {
    TitleListHeader header;
    const QString vehicle =
        HeaderVehicleLine(g_currentVehicle.yearName, g_currentVehicle.makeName, g_currentVehicle.modelName);
    // The separating blank is added only after a vehicle text; without one the line starts
    // directly with the category title.
    header.vehicleLine = (vehicle.isEmpty() ? QString() : vehicle + u' ') + g_navigationState.categoryTitle +
                         u' ' + g_navigationState.sectionTitle;
    header.noticeLine = platform::ProgramString(kNoticeString);
    QStringList lines;
    // The rows are taken from the list control, so the printout has the order and texts shown on
    // the screen. An empty list still starts the job, with the header and no lines.
    for (const QString& title : ListedTitles())
        lines << FormatPrintLine(title);
    PrintTitleListJob(device, driver, port, 1, header, lines);
}
