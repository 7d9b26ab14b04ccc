// The sections screen's printed title list.
#include <QListWidget>

#include "data/current_vehicle.h"
#include "data/navigation_state.h"
#include "platform/printers.h"
#include "screens/sections/sections_dialog.h"
#include "screens/title_list_print.h"
#include "shared/app_paths.h"

namespace {

constexpr unsigned kNoticeString = 59143;

}  // namespace

// A null title list gives no lines, yet the job still runs and prints the header.
void CSectionsDialog::PrintTitleList(const QString& device, const QString& driver, const QString& port,
                                     const platform::PrinterMode* mode) {
    // Without a block the list prints once.
    const int copies = mode ? mode->copies : 1;
    TitleListHeader header;
    // A blank follows each part, the last one included: "1998", "A" and "B" begin the line as
    // "1998 A B ". An empty part still adds its blank.
    for (const QString& part :
         {g_currentVehicle.yearName, g_currentVehicle.makeName, g_currentVehicle.modelName,
          g_navigationState.categoryTitle, g_navigationState.sectionTitle})
        header.vehicleLine += part + u' ';
    header.noticeLine = LoadResString(kNoticeString);
    QStringList titles;
    // FormatPrintLine puts in the tab that PrintTitleListJob lines up at its tab stops, so raw
    // item text must not be passed on.
    if (QListWidget* list = TitleList())
        for (int i = 0; i < list->count(); ++i)
            titles << FormatPrintLine(list->item(i)->text());
    PrintTitleListJob(device, driver, port, copies, header, titles);
}
