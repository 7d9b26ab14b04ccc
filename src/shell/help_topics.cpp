/*
 * Maps the help context numbers of screens and dialogs to the names of help topics. One constant
 * table holds the pairs; HelpTopicFor looks up a single context, and HelpTopicTable exposes all
 * rows. Several contexts may lead to the same topic.
 */
#include "shell/help_topics.h"

#include "data/cd_preferences_dlg.h"
#include "data/data_paths_dlg.h"
#include "data/index_path_dlg.h"
#include "data/new_software_dlg.h"
#include "data/user_list_dlg.h"
#include "documents/annotation/annotate_line_dlg.h"
#include "documents/annotation/annotation_dlg.h"
#include "documents/article/article_list_dlg.h"
#include "documents/article/article_search_dlg.h"
#include "documents/article/article_view.h"
#include "documents/figure/figure_commands.h"
#include "documents/print/article_print_dlg.h"
#include "documents/print/print_dim_dlg.h"
#include "documents/print/printer_prefs_dlg.h"
#include "platform/help_window.h"
#include "scantool/scantool_setup_dlg.h"
#include "scantool/scantool_view.h"
#include "screens/bulletin/carburetor_dlg.h"
#include "screens/bulletin/filter_titles_dlg.h"
#include "screens/bulletin/select_tsb_dlg.h"
#include "screens/bulletin/tsb_titles_dlg.h"
#include "screens/prom/prom_dlg3.h"
#include "screens/prom/prom_id_dialog.h"
#include "screens/prom/prom_selection_dlg.h"
#include "screens/sections/category.h"
#include "screens/sections/sections_dialog.h"
#include "screens/vehicle/model_selection_dlg.h"
#include "screens/vehicle/pick.h"
#include "shared/browse_dir_dlg.h"
#include "shared/error_report_prefs_dlg.h"
#include "shell/add_products_dlg.h"
#include "shell/company_info_dlg.h"

namespace {

// The disc library's dialogs name their context by template number.
constexpr uint32_t DialogContext(int templateId) {
    // Meant for dialogs that have no context constant of their own. Template 172 gives 0x20000 +
    // 0xAC = 0x200AC, the context listed for "add_products".
    return 0x20000 + static_cast<uint32_t>(templateId);
}

// The lookup stops at the first match, so a context entered twice would only ever reach its upper
// row. A dialog left out of the table still gets help, but only the contents page.
constexpr HelpTopicEntry kTopics[] = {
    {CPick::kHelpContext, "vehicle_selection"},
    {CModelSelectionDlg::kHelpContext, "vehicle_selection"},
    {CCategory::kHelpContext, "category"},
    {CSectionsDialog::kHelpContext, "sections"},
    {CArticleView::kHelpContext, "article"},
    {CArticleView::kLinkedHelpContext, "article"},
    {CArticleSearchDlg::kHelpContext, "article"},
    {CArticleListDlg::kHeadingListHelpContext, "article"},
    {CArticleListDlg::kTableListHelpContext, "article"},
    {kFigureWindowHelp, "figure_window"},
    {kPanWindowHelp, "figure_window"},
    {kFigureSettingsHelp, "figure_window"},
    {CAnnotationDlg::kHelpContext, "notes"},
    {CTSBTitlesDlg::kHelpContext, "bulletins"},
    {CSelectTsbDlg::kHelpContext, "bulletins"},
    {CFilterTitlesDlg::kTsbHelpContext, "bulletins"},
    {CFilterTitlesDlg::kQuickFixHelpContext, "bulletins"},
    {CFilterTitlesDlg::kTechTipsHelpContext, "bulletins"},
    {CPromSelectionDlg::kHelpContext, "proms"},
    {CPromDlg3::kHelpContext, "proms"},
    {CCarburetorDlg::kHelpContext, "carburettor"},
    {CArticlePrintDlg::kHelpContext, "printing"},
    {CPrintDimDlg::kHelpContext, "printing"},
    {CPrinterPrefsDlg::kHelpContext, "printing"},
    {CScantoolView::kHelpContext, "scan_tool"},
    {CScantoolSetupDlg::kHelpContext, "scan_tool"},
    {DialogContext(CDataPathsDlg::kTemplateId), "data_paths"},
    {DialogContext(CIndexPathDlg::kTemplateId), "data_paths"},
    {DialogContext(CBrowseDirDlg::kTemplateId), "data_paths"},
    {DialogContext(CCDPreferencesDlg::kTemplateId), "discs"},
    {DialogContext(CNewSoftwareDlg::kTemplateId), "discs"},
    {DialogContext(CErrorReportPrefsDlg::kTemplateId), "error_reports"},
    {DialogContext(CUserListDlg::kTemplateId), "user_list"},
    {CCompanyInfoDlg::kHelpContext, "company_info"},
    {DialogContext(CAddProductsDlg::kTemplateId), "add_products"},
};

// Contexts that two classes share are listed once; these must agree with the entries above.
static_assert(CPromIdDialog::kHelpContext == CPromSelectionDlg::kHelpContext);
// If this stops holding, CAnnotateLineDlg needs a row of its own; without one its help would fall
// back to the contents page.
static_assert(CAnnotateLineDlg::kHelpContext == CAnnotationDlg::kHelpContext);
// The list of figures relies on the figure window's row in the same way.
static_assert(CArticleListDlg::kFigureListHelpContext == kFigureWindowHelp);

}  // namespace

std::span<const HelpTopicEntry> HelpTopicTable() {
    // The span points into the constant table, which lives as long as the program, so callers may
    // keep it.
    return kTopics;
}

QString HelpTopicFor(uint32_t context) {
    // Context 0 means that no screen has set one, so the front screen's topic is shown. It is
    // handled before the search and needs no row in the table.
    if (context == 0) return QLatin1String(kFrontScreenTopic);
    for (const HelpTopicEntry& entry : kTopics)
        if (entry.context == context) return QLatin1String(entry.topic);
    // An unknown context is not an error: the reader gets the contents page, and the caller always
    // receives a topic name.
    return QLatin1String(platform::HelpWindow::kContentsTopic);
}
