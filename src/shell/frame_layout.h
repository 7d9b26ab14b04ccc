// Plain decisions of the main frame's front screen and status bar, kept apart from the window so they
// can be checked on their own.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <array>

namespace shell {

// A front-screen picture this small is centred on grey; a larger one is shown from an origin.
bool IsSmallFrontScreen(const QSize& picture);

// The origin in the picture of a single front screen: the configured centre point less half the screen
// area, pulled back so the part shown ends inside the picture, never below 0.
QPoint PlaceFrontScreenOrigin(const QSize& picture, const QSize& screenArea, const QPoint& centre);

// A vehicle name that the status bar shows: not empty and none of the pseudo-names.
bool IsShownVehicleName(const QString& name);

// The texts of the panes Year, Make, Model and Category for the year, make and model names and the
// category title: the shown items move left past the missing ones; an empty text hides its pane.
std::array<QString, 4> VehiclePaneTexts(const QString& year, const QString& make, const QString& model,
                                        const QString& category);

}  // namespace shell
