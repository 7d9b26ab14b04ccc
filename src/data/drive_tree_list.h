// A list box used as a tree of drives and directories: drive items "[-c-]" at level 0, directory items
// with one leading blank per level below their drive. A double click opens a directory's
// subdirectories below it (sorted without regard to case) or, when it is open, closes it with all its
// descendants. The list belongs to its dialog; this object only works on it. Directory listings go
// through the platform layer.
#pragma once

#include <QString>

class QListWidget;

class DriveTreeList {
public:
    explicit DriveTreeList(QListWidget* list) : list_(list) {}

    // Lists every drive and selects the current drive's item (the first when it is missing).
    void FillDrives();
    // Opens or closes the selected item.
    void ToggleSelected();
    // "c:" for a drive item, "c:\DATA\SUB" for a directory; empty for no item.
    QString ItemPath(int row) const;
    QString SelectedPath() const;
    int ItemLevel(int row) const;

    static QString DriveItemText(QChar letter);

private:
    int InsertSubdirectories(int row, int level);
    void ScrollToShow(int row, int added);

    QListWidget* list_;
};
