// PickSelection: what the vehicle selection screen computes, without its widgets: the step, the chosen
// year, make and model (positions in g_pYearList, g_pMakeList and g_pModelList, and names), the rows
// each step shows, and keeping g_currentVehicle in step with every choice. The screen shows the rows
// and turns its list boxes' selections into Choose calls.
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
};

// The rows of one step's list: rows[i] shows entry entries[i] of the step's list.
struct PickRows {
    QString heading;
    QStringList rows;
    std::vector<int> entries;
    int selectedRow = -1;
    int widestRow = 0;  // characters of the widest row, blanks included (the column width)
};

struct PickOutcome {
    bool makeLost = false;   // the make is gone: the Model button goes off, a model list is emptied
    bool allChosen = false;  // year, make and model: OK and the hand-over
};

class PickSelection {
public:
    PickSelection(bool multipleLists, bool listFiles);

    // Finds the current vehicle of g_currentVehicle again by its codes, and takes its names.
    void RestoreCurrentVehicle();
    // Builds the list of a step and its rows. The restore step finds the year by its code first.
    PickRows Fill(int step);
    // The user chose a row of the step's rows; then ApplySelection.
    PickOutcome Choose(int step, int row, const PickRows& rows);
    // Keeps g_currentVehicle and the other lists consistent with the choice of that step.
    PickOutcome ApplySelection(int step);
    // The screen's choice into g_currentVehicle's codes and names.
    void PrepareVehicleCodes() const;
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
    // Rebuilds the make list of the chosen year and finds the make by name; false when it is gone.
    bool FindMakeAgain();
    void FindModelAgain();
    void ForgetModel();

    bool multipleLists_;
    bool listFiles_;
    int yearCount_ = 0;
    int makeCount_ = 0;
    int modelCount_ = 0;
};
