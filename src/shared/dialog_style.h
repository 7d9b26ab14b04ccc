// The look that every dialog shares: the template font in pixels and the style. Dialog templates give
// their font in points at 96 dots per inch (the old dialogs' resolution), so that text keeps to its
// template boxes whatever the desktop's resolution; 8 points make 11 pixels.
#pragma once

#include <QFont>
#include <QIcon>
#include <QStyle>

class QWidget;

inline constexpr int kTemplateFontPixels = 11;

// The font of a .ui template in pixels, and that font set into a dialog; dialogs that are never scaled
// use it too.
QFont TemplatePixelFont(const QFont& font);
void ApplyTemplateFont(QWidget* dialog);

// A dialog that is never scaled: the template font, and the template size fixed, so that it cannot be
// stretched away from its layout.
void FixTemplateDialog(QWidget* dialog);

// The Fusion style over the desktop's palette, with check marks that grow with a scaled font. Call once,
// after the QApplication exists.
void ApplyDialogStyle();

// The arrows of a tool bar's or menu bar's extension button, drawn as shapes when first shown (Qt's
// own are picture files, and reading the first of them loads every image reader at start-up); a
// null icon for every other standard picture.
QIcon ExtensionArrowIcon(QStyle::StandardPixmap pixmap);
