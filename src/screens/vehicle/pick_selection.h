// PickSelection: what the vehicle selection screen computes, without its widgets: the step, the chosen
// year, make and model (positions in g_pYearList, g_pMakeList and g_pModelList, and names), the rows
// each step shows, and finding a make and model again in the lists of another year or make. The
// screen shows the rows, turns its list boxes' selections into Choose calls and applies each choice
// to g_currentVehicle (CPick::ApplySelection).
//
// In the bulletin edition the year list leaves out the pseudo-years "1901" and "1902", and the
// equipment step lists the model groups of year "1902", make "ALL": the equipment makers.
//
// Lists are rebuilt from the vehicle database as each step needs them; their errors leave a list empty
// or short, which the screen shows as it is.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

enum PickStep : int {
    kStepRestoreYear = 0,  // the year found again by its code
    kStepYear = 1,
    kStepMake = 2,
    kStepModel = 3,
    kStepEquipment = 4,  // bulletin edition: the equipment maker
};

// The rows of one step's list: rows[i] shows entry entries[i] of the step's list.
struct PickRows {
    QString heading;
    QStringList rows;
    std::vector<int> entries;
    int selectedRow = -1;
    int widestRow = 0;  // characters of the widest row, blanks included (the column width)
};

class PickSelection {
public:
    PickSelection(bool multipleLists, bool listFiles, bool tsbEdition);

    // Finds the current vehicle of g_currentVehicle again by its codes, and takes its names.
    void RestoreCurrentVehicle();
    // Builds the list of a step and its rows. The restore step lists the years as the year step does
    // and finds the year of g_currentVehicle's year code among them. The equipment step takes year
    // "1902" and make "ALL" as the current year and make and selects the equipment maker that
    // TsbToggleSave last selected.
    PickRows Fill(int step);
    // The user chose a row of the step's rows: its position and name become the step's choice (the
    // equipment maker also becomes TsbToggleSave's chosen and selected one). False when the row
    // shows no entry of the list.
    bool Choose(int step, int row, const PickRows& rows);
    // Rebuilds the make list of the chosen year and finds the make by name (24 characters, case
    // counts): true and g_currentVehicle's make and make prefix updated, or false.
    bool FindMakeAgain();
    // Forgets the make and the model, here and in g_currentVehicle.
    void ForgetMake();
    // With a model chosen, rebuilds the model list of the chosen year and make and finds the model by
    // name; a model that is gone is forgotten.
    void FindModelAgain();
    // Rebuilds the make list of the chosen year without looking for anything in it.
    void RebuildMakeList();
    // The screen's choice into g_currentVehicle's codes and names.
    void PrepareVehicleCodes() const;
    // The equipment maker alone in the equipment step, else year, make and model.
    QString VehicleCaption() const;
    bool AllChosen() const { return yearIndex >= 0 && makeIndex >= 0 && modelIndex >= 0; }
    // The row of a step's rows that shows the current name of that step (prefix, case ignored); -1.
    static int FindRow(const PickRows& rows, const QString& name);

    int step = kStepRestoreYear;
    int16_t yearIndex = -1;
    int16_t makeIndex = -1;
    int16_t modelIndex = -1;
    QString yearName;
    QString makeName;
    QString modelName;

private:
    void ForgetModel();
    void FillYears(int step, PickRows& rows);
    void FillEquipment(PickRows& rows);

    bool multipleLists_;
    bool listFiles_;
    bool tsbEdition_;
    int yearCount_ = 0;
    int makeCount_ = 0;
    int modelCount_ = 0;
};
