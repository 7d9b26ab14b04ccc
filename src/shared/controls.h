// Control identifiers. Dialog templates (.ui files) give each control that code addresses a numeric
// identifier in the dynamic property "controlId"; code finds controls by it, as the old templates did.
#pragma once

class QWidget;

inline constexpr const char* kControlIdProperty = "controlId";
// Set on a control that keeps its pixel size when its dialog is scaled (bitmap buttons).
inline constexpr const char* kKeepPixelSizeProperty = "keepsPixelSize";

// The identifier of a control; -1 when it has none.
int ControlId(const QWidget* control);
void SetControlId(QWidget* control, int id);
// The first descendant of a dialog with that identifier, or null.
QWidget* FindControl(const QWidget* dialog, int id);
