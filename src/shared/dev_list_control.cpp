/*
 * Draws the items of an attached view with fonts, heights and colours of its own. Attach puts a
 * delegate in place of the view's and Detach gives the old one back; the delegate sends each paint
 * to DrawItem, which subclasses route to DrawTextItem. LoadFont and ReadBulletSettings fill the
 * fields that drawing and sizeHint read, so a later LoadFont changes the look without a new
 * Attach. Until a font is loaded, the view's own font and the unconverted text are used.
 */
#include "shared/dev_list_control.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QStyledItemDelegate>

#include "platform/code_page.h"
#include "platform/fonts.h"
#include "platform/ini_file.h"
#include "shared/screen_scaler.h"
#include "shared/tabbed_text.h"

namespace {

constexpr int kDefaultLineHeight = 15;
constexpr int kDefaultFontHeight = 14;
constexpr int kDefaultBold = 1;
constexpr int kBoldWeight = 700;
constexpr int kPlainWeight = 500;
constexpr int kFaceNameLimit = 31;
constexpr int kBulletTextLimit = 4;
constexpr int kBulletLeft = 3;
constexpr int kTabbedTrailingBlanks = 100;
const QList<int> kTextTabStops = {30, 2000};

int Weight(int boldSetting) {
    return boldSetting != 0 ? kBoldWeight : kPlainWeight;
}

CScreenScaler* EnabledScaler() {
    return g_pScreenScaler && g_pScreenScaler->IsEnabled() ? g_pScreenScaler : nullptr;
}

// For a face that IsVyTableFace accepts, the text goes back to its code page 1252 bytes and each
// byte is mapped to a character. The cast matters where char is signed: byte 0xFB must be looked
// up as 251, not -5.
QString FaceText(const QString& face, const QString& text) {
    if (!platform::IsVyTableFace(face)) return text;
    const QByteArray bytes = platform::ToCp1252(text);
    QString shown;
    shown.reserve(bytes.size());
    for (char byte : bytes)
        shown += platform::VyTableChar(static_cast<unsigned char>(byte));
    return shown;
}

QColor FromRgb(QRgb rgb) {
    return QColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Hands every item of the attached widget to its control's drawing, at the control's item height.
class DevItemDelegate : public QStyledItemDelegate {
public:
    explicit DevItemDelegate(DevListControl* control) : QStyledItemDelegate(control), control_(control) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        control_->DrawItem(painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (control_->ItemHeight() > 0) size.setHeight(control_->ItemHeight());
        return size;
    }

private:
    DevListControl* control_;
};

}  // namespace

DevListControl::DevListControl(bool scaleFont)
    : scaleFont_(scaleFont), delegate_(new DevItemDelegate(this)) {}

// The delegate is a child of this object and dies with it, so the view must get its old delegate
// back first. Where a subclass's destructor has already detached, this call finds nothing to do.
DevListControl::~DevListControl() {
    Detach();
}

// Resets both colours to 0, meaning the palette's, so SetTextColors has to come after this call.
void DevListControl::SetControl(int controlId, QWidget* owner) {
    controlId_ = controlId;
    owner_ = owner;
    textColour_ = 0;
    tabItemColour_ = 0;
}

void DevListControl::SetIniSource(const QString& section, const QString& iniFile) {
    section_ = section;
    iniFile_ = iniFile;
}

void DevListControl::SetTextColors(QRgb textColour, QRgb tabItemColour) {
    textColour_ = textColour;
    tabItemColour_ = tabItemColour;
}

// Keeps the caller's pointer and copies no positions: the array must outlive its use here. A null
// pointer counts as no stops.
void DevListControl::SetTabStops(int count, const int* positions) {
    tabStopCount_ = positions ? count : 0;
    tabStops_ = positions;
}

QList<int> DevListControl::TabStops() const {
    return HasTabStops() ? QList<int>(tabStops_, tabStops_ + tabStopCount_) : QList<int>();
}

// A null control or view just detaches. The filter goes on both widgets because keys reach the
// control while paint events reach the view's viewport.
void DevListControl::Attach(QWidget* control, QAbstractItemView* view) {
    if (control == control_ && view == view_) return;
    Detach();
    if (!control || !view) return;
    control_ = control;
    view_ = view;
    previousDelegate_ = view->itemDelegate();
    view->setItemDelegate(delegate_);
    control->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

void DevListControl::Detach() {
    if (view_) {
        view_->viewport()->removeEventFilter(this);
        // A delegate that someone else has set since Attach is left alone. If the earlier delegate
        // no longer exists, the view gets a fresh one with the view as its parent.
        if (view_->itemDelegate() == delegate_) {
            view_->setItemDelegate(previousDelegate_ ? previousDelegate_.data()
                                                     : new QStyledItemDelegate(view_));
        }
    }
    if (control_) control_->removeEventFilter(this);
    view_ = nullptr;
    control_ = nullptr;
}

void DevListControl::ClearBullet() {
    bulletText_.clear();
}

void DevListControl::ReadBulletSettings(const QString& defaultText, const QString& defaultFace) {
    bulletText_ = platform::GetProfileString(iniFile_, section_, QStringLiteral("BulletText"), defaultText)
                      .left(kBulletTextLimit);
    bulletFace_ = platform::GetProfileString(iniFile_, section_, QStringLiteral("BulletFont"), defaultFace)
                      .left(kFaceNameLimit);
    int height =
        platform::GetProfileInt(iniFile_, section_, QStringLiteral("BulletHeight"), kDefaultFontHeight);
    // Unlike the item font in LoadFont, the bullet scales whatever scaleFont_ says.
    if (CScreenScaler* scaler = EnabledScaler()) height = scaler->ScaleFontHeight(height);
    const int bold = platform::GetProfileInt(iniFile_, section_, QStringLiteral("BulletBold"), kDefaultBold);
    bulletFont_ = platform::MakeFont(bulletFace_, height, Weight(bold));
}

// The line height scales with an enabled scaler, the font height just when scaleFont_ is set too.
// Each call starts again from the file's values, so repeated calls after rescaling do not add up.
void DevListControl::LoadFont() {
    if (!HasIniSource()) return;
    CScreenScaler* scaler = EnabledScaler();
    int lineHeight =
        platform::GetProfileInt(iniFile_, section_, QStringLiteral("Line Height"), kDefaultLineHeight);
    if (scaler) lineHeight = scaler->ScaleLineHeight(lineHeight);
    SetItemHeight(lineHeight);

    textFace_ =
        platform::GetProfileString(iniFile_, section_, QStringLiteral("FontName"), QStringLiteral("Arial"))
            .left(kFaceNameLimit);
    int height =
        platform::GetProfileInt(iniFile_, section_, QStringLiteral("FontHeight"), kDefaultFontHeight);
    if (scaler && scaleFont_) height = scaler->ScaleFontHeight(height);
    const int bold = platform::GetProfileInt(iniFile_, section_, QStringLiteral("FontBold"), kDefaultBold);
    textFont_ = platform::MakeFont(textFace_, height, Weight(bold));
    fontLoaded_ = true;
    if (control_) {
        control_->setFont(textFont_);
        control_->update();
    }
}

void DevListControl::SetItemHeight(int height) {
    itemHeight_ = height;
    ApplyItemHeight();
}

// A new layout makes the view ask sizeHint again; a repaint alone would keep the old row heights.
void DevListControl::ApplyItemHeight() {
    if (!view_) return;
    view_->doItemsLayout();
    view_->viewport()->update();
}

QString DevListControl::BulletDisplayText() const {
    return FaceText(bulletFace_, bulletText_);
}

QString DevListControl::DisplayText(const QString& text) const {
    return fontLoaded_ ? FaceText(textFace_, text) : text;
}

QFont DevListControl::ItemFont(const QStyleOptionViewItem& option) const {
    return fontLoaded_ ? textFont_ : option.font;
}

// Colour value 0 means not set, which differs from opaque black, qRgb(0, 0, 0) being 0xFF000000.
// With no text colour the tab colour is ignored as well; with one, an item starting with a tab
// takes the tab colour, or the palette's if that is 0.
QColor DevListControl::ItemTextColour(const QStyleOptionViewItem& option, const QString& text) const {
    if (textColour_ == 0) return option.palette.color(QPalette::Text);
    const bool tabItem = !text.isEmpty() && text.front() == u'\t';
    const QRgb colour = tabItem ? tabItemColour_ : textColour_;
    return colour == 0 ? option.palette.color(QPalette::Text) : FromRgb(colour);
}

void DevListControl::DrawFocusRect(QPainter* painter, const QRect& rect, const QColor& colour) {
    painter->save();
    painter->setPen(QPen(colour, 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's width and height, so the
    // rectangle is shrunk to keep the frame inside it.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void DevListControl::DrawBullet(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index, int top) const {
    const QColor window = option.palette.color(QPalette::Base);
    const bool visible = index.data(Qt::UserRole).toInt() != 0;
    painter->setFont(bulletFont_);
    // An item whose user data is 0 or missing gets its bullet in the background colour, so it does
    // not show.
    painter->setPen(visible ? option.palette.color(QPalette::Text) : window);
    tabbed_text::Draw(painter, QPoint(option.rect.left() + kBulletLeft, top), BulletDisplayText(), {},
                      &window);
}

void DevListControl::DrawTextItem(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index, int indent) const {
    if (HasTabStops()) {
        DrawTabbedItem(painter, option, index);
        return;
    }
    const QString itemText = index.data(Qt::DisplayRole).toString();
    const QString text = u' ' + DisplayText(itemText) + u' ';
    const QFont font = ItemFont(option);
    const QFontMetrics metrics(font);
    const QRect& item = option.rect;
    // Centres the text in the row: a row of 20 and a font of 16 leave 2 above. A taller font gives
    // a negative offset, and the clip below cuts off what sticks out.
    const int offset = (item.height() - metrics.height()) / 2;
    const QRect textRect(item.left() + indent, item.top() + offset,
                         tabbed_text::Width(metrics, text, kTextTabStops), metrics.height());

    painter->save();
    painter->setClipRect(item);
    // The whole row gets the plain background even when selected; the highlight colour is passed
    // to the text drawing alone.
    painter->fillRect(item, option.palette.color(QPalette::Base));
    if (!bulletText_.isEmpty()) {
        const int bulletTop = item.top() + (item.height() - QFontMetrics(bulletFont_).height()) / 2;
        DrawBullet(painter, option, index, bulletTop);
    }
    const bool selected = option.state & QStyle::State_Selected;
    const QColor background = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
    // ItemTextColour gets the stored text, since the drawn one starts with the added blank and
    // would hide a leading tab.
    const QColor foreground =
        selected ? option.palette.color(QPalette::HighlightedText) : ItemTextColour(option, itemText);
    painter->setFont(font);
    painter->setPen(foreground);
    tabbed_text::Draw(painter, textRect.topLeft(), text, kTextTabStops, &background);
    if (option.state & QStyle::State_HasFocus) DrawFocusRect(painter, textRect, foreground);
    painter->restore();
}

// Rows with tab stops have neither bullet nor indent. The trailing blanks widen the text towards
// the row's right edge, so that the focus frame is not just as wide as the words.
void DevListControl::DrawTabbedItem(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const QString text =
        DisplayText(index.data(Qt::DisplayRole).toString()) + QString(kTabbedTrailingBlanks, u' ');
    const QList<int> stops = TabStops();
    const QFont font = ItemFont(option);
    const QFontMetrics metrics(font);
    const QRect& item = option.rect;
    const int offset = (item.height() - metrics.height()) / 2;
    // Cutting the rectangle to the item keeps the frame of the widened text inside the row: a text
    // 600 wide in an item 200 wide gives a frame of 200.
    const QRect textRect =
        QRect(item.left(), item.top() + offset, tabbed_text::Width(metrics, text, stops), metrics.height()) &
        item;

    painter->save();
    painter->setClipRect(item);
    painter->fillRect(item, option.palette.color(QPalette::Base));
    const bool selected = option.state & QStyle::State_Selected;
    const QColor background = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
    const QColor foreground = selected ? option.palette.color(QPalette::HighlightedText)
                                       : ItemTextColour(option, index.data(Qt::DisplayRole).toString());
    painter->setFont(font);
    painter->setPen(foreground);
    tabbed_text::Draw(painter, textRect.topLeft(), text, stops, &background);
    if (option.state & QStyle::State_HasFocus) DrawFocusRect(painter, textRect, foreground);
    painter->restore();
}
