/*
 * Gives widgets a numeric identifier through a dynamic property and finds a dialog's descendants
 * by it.
 */
#include "shared/controls.h"

#include <QVariant>
#include <QWidget>

int ControlId(const QWidget* control) {
    if (!control) return -1;
    bool ok = false;
    // A missing property reads as an invalid QVariant, so ok turns false and -1 results.
    int id = control->property(kControlIdProperty).toInt(&ok);
    return ok ? id : -1;
}

void SetControlId(QWidget* control, int id) {
    if (control) control->setProperty(kControlIdProperty, id);
}

QWidget* FindControl(const QWidget* dialog, int id) {
    if (!dialog) return nullptr;
    const auto children = dialog->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (ControlId(child) == id) return child;
    }
    return nullptr;
}
