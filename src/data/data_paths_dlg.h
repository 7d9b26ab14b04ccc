// CDataPathsDlg: the Data Paths dialog (template 26586). The user builds the list of data paths (drive
// roots or directories that hold data) from a tree of drives and directories and, on a single PC, sets
// the index directory. OK needs 1 to 26 paths (otherwise a warning and the dialog stays open), then
// writes them as the drive object's paths and [DataPaths] Path_n of the workstation INI, binds the
// data sources whose root is no longer a data path to the first one, stores the index directory and
// runs the start-up disc check. A workstation INI that cannot be written is reported as error 64 and
// keeps the dialog open with nothing changed. Cancel writes nothing.
//
// Ownership: the dialog owns its widgets; the mediator (the disc library) and the callbacks belong to
// the opener and outlive the dialog.
#pragma once

#include <memory>

#include "data/drive_tree_list.h"
#include "shared/help_callbacks.h"
#include "shared/scaling_dialog.h"

class CDiscMediator;
class CDiscLibrary;

namespace Ui {
class CDataPathsDlg;
}

class CDataPathsDlg : public CScalingDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 26586;
    static constexpr int kIndexPathEdit = 26498;
    static constexpr int kBrowseButton = 26501;
    static constexpr int kDriveTree = 26471;
    static constexpr int kAddPathButton = 26504;
    static constexpr int kRemovePathButton = 26505;
    static constexpr int kDataPathList = 26506;
    static constexpr int kHelpButton = 26495;
    static constexpr int kMaxPaths = 26;

    CDataPathsDlg(CDiscMediator* mediator, SetHelpContextCallback helpContext, ShowHelpCallback help,
                  QWidget* parent);
    ~CDataPathsDlg() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnAddPath();
    void OnRemovePath();
    QStringList Paths() const;
    // False when the workstation INI could not take them (then nothing has changed).
    bool WriteDataPaths(const QStringList& paths);
    void WriteIndexPath();

    std::unique_ptr<Ui::CDataPathsDlg> ui_;
    DriveTreeList tree_;
    QString indexPath_;
    CDiscMediator* mediator_;
    SetHelpContextCallback helpContext_;
    ShowHelpCallback help_;
};

// Every data source whose root is none of the first ten data paths gets the first data path as its
// root (recorded in the workstation INI, the data-source INI left unmarked).
void RebindDataSources(CDiscMediator& mediator, CDiscLibrary& library);
