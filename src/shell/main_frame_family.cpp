// The frame's side of the family of products: the hand-over check on activation, the other-products
// menu and button that start or raise a sibling product, the dialogs cancelled before a handed-over
// vehicle is taken, and Add Products.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>

#include "data/disc_lib.h"
#include "data/family_products.h"
#include "data/product_configuration.h"
#include "data/product_family.h"
#include "data/product_list.h"
#include "platform/messages.h"
#include "shared/app_paths.h"
#include "shell/add_products_dlg.h"
#include "shell/auto_start.h"
#include "shell/main_frame.h"
#include "shell/shell_ids.h"

namespace {

using namespace shell;

constexpr unsigned kProgramTitleString = 0xE000;
// Both ends belong to the range, which holds 20 ids. FillProductsMenu hands them out upwards from
// the first, so a kOtherProductLimit above 20 would give items ids that IsOtherProductCommand
// turns down.
constexpr unsigned kFirstOtherProduct = 32834;
constexpr unsigned kLastOtherProduct = 32853;

// The captions of the dialogs that a hand-over cancels, in the order they are looked for.
constexpr const char* KnownDialogCaptions[] = {"Engine Selection",
                                               "External ID",
                                               "Scan Tool ID",
                                               "Prom Supercession List",
                                               "Print",
                                               "Annotation Dialog",
                                               "Error Reporting Preferences",
                                               "Printing",
                                               "Change Discs",
                                               "Copying Files",
                                               "Carburetor Dialog",
                                               "Dialog",
                                               "Add Products",
                                               "Print Setup",
                                               "Printer Preferences",
                                               "About",
                                               "Options",
                                               "Search",
                                               "Load Snapshot",
                                               "Get Snapshot",
                                               "Choose Sensors",
                                               "Scantool Print",
                                               "Scantool Setup",
                                               "Searching for Installable Products",
                                               "Company Information"};

bool IsOtherProductCommand(unsigned command) {
    return command >= kFirstOtherProduct && command <= kLastOtherProduct;
}

// One successful lookup from position 0 is enough, so the rest of the list is not walked. Nothing
// is cached: each call asks again.
bool AnyFamilyProduct() {
    FamilyProductEntry entry;
    int position = 0;
    return GetNextFamilyProduct(kViewerProductId, &entry, &position) == kFamilyProductFound;
}

}  // namespace

bool CMainFrame::OnFamilyCommand(unsigned command) {
    if (IsOtherProductCommand(command)) {
        OnOtherProduct(command);
        return true;
    }
    switch (command) {
        case kCmdOtherProducts:
            OnProductsButton();
            return true;
        case kCmdAddProducts:
            OnAddProducts();
            return true;
        default:
            return false;
    }
}

// Commands 32834 to 32853 start the products of the other-products menu's items 1 to 20.
void CMainFrame::OnOtherProduct(unsigned command) {
    // Command 32834 becomes item 1 and 32836 becomes item 3; LaunchOtherProduct counts items from
    // 1.
    LaunchOtherProduct(static_cast<int>(command - kFirstOtherProduct) + 1);
}

void CMainFrame::OnAddProducts() {
    CAddProductsDlg dialog(this);
    dialog.exec();
    SetHelpContext(0);
}

CMainFrame::CommandState CMainFrame::OnUpdateProductsButton(unsigned) const {
    return AnyFamilyProduct() ? CommandState::Enabled : CommandState::Disabled;
}

bool CMainFrame::IsFamilyCommand(unsigned command) {
    return command == kCmdOtherProducts || command == kCmdAddProducts || IsOtherProductCommand(command);
}

// Command 0 means there is nothing to take over, and the screen and dialogs are left alone.
// Otherwise open dialogs are cancelled first and the command is posted last, so it runs after this
// handler has returned.
void CMainFrame::OnHandOver() {
    CAutoStart autoStart;
    const unsigned command = autoStart.ReadPickListHandOver(GetDiscLibrary());
    if (command == 0) return;
    // Must come before CloseKnownDialogs, which passes over dialogs that are not visible: a hidden
    // owned dialog would otherwise stay open.
    ShowOwnedPopups(true);
    CloseKnownDialogs();
    // Drops the former Previous Screen target, which belonged to the state before the hand-over.
    repostCommand_ = 0;
    // Just these four commands are passed on as they are; any other non-zero command ends at Home.
    const bool known = command == kCmdSelectVehicle || command == kCmdRepairScreen ||
                       command == kCmdOpenSections || command == kCmdSections;
    platform::PostCommand(this, known ? command : kCmdHome);
}

// Dialogs are recognised by their exact window title, case included. Changing a dialog's caption
// without changing the table means a hand-over no longer cancels it.
void CMainFrame::CloseKnownDialogs() {
    const QString title = LoadResString(kProgramTitleString);
    for (const char* known : KnownDialogCaptions) {
        QString caption = QString::fromLatin1(known);
        // The About box carries the program title in its caption, so the table entry is completed
        // here; with an empty title plain "About" is looked for.
        if (caption.compare(u"About", Qt::CaseInsensitive) == 0 && !title.isEmpty())
            caption = QStringLiteral("About ") + title;
        // The widget list is fetched again for each caption, so dialogs that went away in an
        // earlier round are not visited. Rejected makes a running exec() return as if the user had
        // cancelled.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(window);
            if (dialog && dialog->isVisible() && dialog->windowTitle() == caption)
                dialog->done(QDialog::Rejected);
        }
    }
}

int CMainFrame::FillProductsMenu(QMenu* popup) {
    // Zero marks an item without a product, and LaunchOtherProduct refuses it; positions from a
    // longer earlier list must not survive.
    otherProductPositions_.fill(0);
    FamilyProductEntry entry;
    int position = 0;
    int items = 0;
    // The limit is tested before the lookup, so the position array cannot be overrun. The position
    // variable carries the search on from one call to the next.
    while (items < kOtherProductLimit &&
           GetNextFamilyProduct(kViewerProductId, &entry, &position) == kFamilyProductFound) {
        AddMenuCommand(popup, kFirstOtherProduct + static_cast<unsigned>(items), entry.section);
        // Stores the position as the lookup left it, not as it was before the call;
        // LaunchExternalProduct is given this same number.
        otherProductPositions_[static_cast<size_t>(items)] = static_cast<int16_t>(position);
        ++items;
    }
    return items;
}

void CMainFrame::InsertProductsMenu(QMenuBar* bar) {
    if (CurrentProductConfiguration().vehicleListFiles || !AnyFamilyProduct()) return;
    QMenu* popup = NewPopup(QStringLiteral("&Quendral"), bar);
    FillProductsMenu(popup);
    // The menu goes in front of Help, found by its text with the ampersand; if no item matches, it
    // goes at the end.
    for (QAction* action : bar->actions()) {
        if (action->text() == u"&Help") {
            bar->insertMenu(action, popup);
            return;
        }
    }
    bar->addMenu(popup);
}

void CMainFrame::OnProductsButton() {
    QMenu menu(this);
    // The button's menu is filled afresh and overwrites the positions noted for the menu bar's
    // items, as both share otherProductPositions_. An empty list shows no menu.
    if (FillProductsMenu(&menu) > 0) ShowButtonMenu(&menu, kCmdOtherProducts);
}

void CMainFrame::LaunchOtherProduct(int item) {
    if (item < 1 || item > kOtherProductLimit) return;
    // Item 3 reads element 2. The range test above has to come first, since it guards this index.
    const int position = otherProductPositions_[static_cast<size_t>(item - 1)];
    if (position <= 0) return;
    CAutoStart autoStart;
    autoStart.LaunchExternalProduct(position);
}
