/*
 * Shows a car picture with category buttons and callout lines, and turns a click into a category
 * choice followed by a command to the frame. The constructor reads the button settings;
 * LayoutCategoryScreen then matches them against the category list, scales positions and places
 * the buttons. It also fills callouts_, backgroundAt_ and buttonFont_, which the paint code reads,
 * so a layout has to come before painting. Clicks and Enter meet in OnCategoryButton, which
 * records the choice in g_navigationState or leaves for vehicle selection. A new screen size runs
 * the layout again without reloading the list.
 */
#include "screens/sections/category.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include "data/navigation_state.h"
#include "data/product_configuration.h"
#include "data/vehicle_lists.h"
#include "platform/fonts.h"
#include "platform/ini_file.h"
#include "platform/string_table.h"
#include "screens/screen_support.h"
#include "screens/sections/category_navigation.h"
#include "screens/vehicle/vehicle_selection.h"
#include "shared/app_paths.h"
#include "shared/bitmap_buttons.h"
#include "shared/controls.h"
#include "shared/dos_file.h"
#include "shared/screen_scaler.h"
#include "shared/shell_link.h"
#include "ui_category.h"

namespace {

// The program's name of the car picture in the resolution libraries.
constexpr unsigned kCarPictureString = 61404;
constexpr int kCalloutWidth = 2;
constexpr int kTopTenGap = 2;
constexpr int kFocusFrame = 3;
const QColor kShadow(128, 128, 128);
constexpr int kBoldWeight = 700;
constexpr int kMediumWeight = 500;

// Only a value starting with F or f means no; anything else, even "0", shows all categories.
bool ShowAllCategories() {
    const QString value =
        platform::GetProfileString(GetSharedIniPath(), QStringLiteral("Debug"),
                                   QStringLiteral("ShowAllCategories"), QStringLiteral("False"));
    return !value.startsWith(QLatin1Char('F'), Qt::CaseInsensitive);
}

QString ButtonIniPath() {
    QString path = GetHostDirectory();
    AppendPathComponent(path, QStringLiteral("ZOVBTN.INI"));
    return path;
}

// A raised face with a black frame; pushed, it sinks; with the focus, the frame is heavier.
void DrawCategoryButtonFace(QPainter& painter, const QRect& rect, const QColor& back, bool pushed,
                            bool focused) {
    painter.fillRect(rect.adjusted(1, 1, -1, -1), back);
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    // A pushed button keeps the thin frame even while it has the focus.
    const int frame = focused && !pushed ? kFocusFrame : 1;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The frame without its corners, as wide as asked.
    painter.drawRect(QRect(l + 1, t, r - l - 1, frame));
    painter.drawRect(QRect(l + 1, b - frame + 1, r - l - 1, frame));
    painter.drawRect(QRect(l, t + 1, frame, b - t - 1));
    painter.drawRect(QRect(r - frame + 1, t + 1, frame, b - t - 1));
    // The face's inner edges: a rectangle from 0 to 99 with a frame 3 wide leaves 3 to 96.
    const int il = l + frame, it = t + frame, ir = r - frame, ib = b - frame;
    if (pushed) {
        painter.fillRect(QRect(il, it, ir - il + 1, 1), kShadow);
        painter.fillRect(QRect(il, it, 1, ib - it + 1), kShadow);
        return;
    }
    painter.fillRect(QRect(il, it, ir - il + 1, 1), Qt::white);
    painter.fillRect(QRect(il, it, 1, ib - it + 1), Qt::white);
    // Two shadow lines along the bottom and right; the second starts one pixel further in, which
    // bevels the corners where shadow meets white.
    for (int step = 0; step < 2; ++step) {
        painter.fillRect(QRect(il + step, ib - step, ir - il - step + 1, 1), kShadow);
        painter.fillRect(QRect(ir - step, it + step, 1, ib - it - step + 1), kShadow);
    }
}

}  // namespace

CCategory::CCategory(QWidget* owner, const QRect& screenRect)
    : CScalingDialog(g_pScreenScaler, kTemplateId, owner, screenRect, false, true),
      ui_(std::make_unique<Ui::CCategory>()),
      screenRect_(screenRect) {
    setWindowFlags(Qt::Widget);
    ui_->setupUi(this);
    showAllCategories_ = ShowAllCategories();
    settings_ = LoadCategoryScreenSettings(ButtonIniPath());
    for (size_t i = 0; i < size_t(kMaxCategoryButtons); ++i) {
        // The form must hold a push button for each id from kFirstButton up to the maximum, since
        // the pointer is used without a test.
        QPushButton* button = CategoryButton(int(i));
        // The filter lets this class paint the buttons itself, through OnDrawItem.
        button->installEventFilter(this);
        const int id = kFirstButton + int(i);
        connect(button, &QPushButton::clicked, this, [this, id] { OnCategoryButton(id); });
    }
    connect(ui_->tocButton, &QPushButton::clicked, this, [this] { OnCategoryButton(kTocButton); });
    connect(ui_->topTenButton, &QPushButton::clicked, this, [this] { OnCategoryButton(kTopTenButton); });
    TrackHelpContext(this, kHelpContext);
    // Comes last because the layout needs the form, the settings and the show-all flag.
    InitDialog();
}

CCategory::~CCategory() {
    // The frame's own screens take the library of the screen's size again.
    if (ownsResolution_ && Scaling() && Shell()) {
        // The order matters: the index passed to the shell is read from the scaler after its
        // reset.
        Scaler()->ResetToScreen();
        Shell()->LoadResolutionDll(Scaler()->GetResolutionIndex());
    }
}

// Looks the button up by its id, which is kFirstButton plus its index in settings_.buttons; a
// control of another class gives null.
QPushButton* CCategory::CategoryButton(int index) const {
    return qobject_cast<QPushButton*>(FindControl(this, kFirstButton + index));
}

bool CCategory::Scaling() const {
    return Scaler() && Scaler()->IsEnabled();
}

QPoint CCategory::Scaled(const QPoint& point) const {
    return Scaling() ? Scaler()->ScalePoint(point) : point;
}

bool CCategory::OnInitDialog() {
    topTenIndex_ = -1;
    CScalingDialog::OnInitDialog();
    laidOutCount_ = 0;
    if (!screenRect_.isEmpty()) setGeometry(screenRect_);
    ui_->tocButton->AutoLoad(kTocButton, this);
    ui_->topTenButton->AutoLoad(kTopTenButton, this);
    LayoutCategoryScreen(true);
    ui_->tocButton->setFocus();
    // Focus given to the screen as a whole lands on this button.
    setFocusProxy(ui_->tocButton);
    return false;
}

// With reload the category list is read again and the buttons get their texts and are enabled;
// without it, as after a change of size, they are only matched and placed anew.
void CCategory::LayoutCategoryScreen(bool reload) {
    QWidget* frame = ParentWindow() ? ParentWindow()->window() : nullptr;
    resolutionClass_ = CategoryResolutionClass(frame ? frame->frameGeometry().size() : size());
    // If the library cannot be loaded, the screen gives up its claim to it: later layouts do not
    // try again, and the destructor leaves the frame's library alone.
    if (ownsResolution_) {
        resolution_ = Shell() ? Shell()->LoadResolutionDll(resolutionClass_) : nullptr;
        if (!resolution_) ownsResolution_ = false;
    }
    const platform::ResourceLibrary* resolution = resolution_;
    if (!resolution) return;
    background_ = resolution->bitmap(platform::ProgramString(kCarPictureString));

    int fontHeight = settings_.fontHeight;
    if (Scaling()) {
        // The scaler is told the resolution before the first font height or point is scaled, as
        // the layout below depends on it.
        Scaler()->SetResolution(resolutionClass_);
        fontHeight = Scaler()->ScaleFontHeight(fontHeight);
    }
    buttonFont_ =
        platform::MakeFont(settings_.fontName, fontHeight, settings_.fontBold ? kBoldWeight : kMediumWeight);
    buttonHeight_ = QFontMetrics(buttonFont_).height() + settings_.heightAdjust;
    widthAdd_ = settings_.widthAdjust;

    // The list has to be loaded before the match, which reads g_pCategoryList and its count.
    if (reload) LoadCategoryList();
    const CategoryMatch match =
        MatchCategoryButtons(settings_.buttons, g_pCategoryList, g_navigationState.categoryCount,
                             showAllCategories_, CurrentProductConfiguration().tsbEdition);
    topTenIndex_ = match.topTenIndex;
    callouts_.clear();
    for (size_t i = 0; i < settings_.buttons.size(); ++i) {
        std::array<QPoint, kCalloutPoints> points;
        for (size_t p = 0; p < points.size(); ++p)
            points[p] = Scaled(settings_.buttons[i].points[p]);
        // Stored even for a button that is not laid out, so that an index into callouts_ is also
        // the button's index; OnPaint skips the disabled ones.
        callouts_.push_back(points);
        if (!match.laidOut[i]) continue;
        LayoutCategoryButton(i, reload);
    }
    // A negative onlyCategory leaves the current category index as it is.
    if (match.onlyCategory >= 0) g_navigationState.categoryIndex = int16_t(match.onlyCategory);
    backgroundAt_ = Scaled(settings_.bitmapOffset);

    CStateBitmapButton* toc = ui_->tocButton;
    CStateBitmapButton* topTen = ui_->topTenButton;
    toc->move(Scaled(settings_.tocPosition));
    // The Top Ten button stands left of the contents button: with that one at x 500, a width of 80
    // and an unscaled gap of 2, it goes to 418.
    const int gap = Scaling() ? Scaler()->ScalePoint(QPoint(kTopTenGap, 0)).x() : kTopTenGap;
    topTen->move(toc->x() - gap - topTen->width(), toc->y());
    // A repeated layout leaves both buttons' state alone while the contents button is disabled.
    if (reload || toc->isEnabled()) {
        toc->setEnabled(true);
        toc->show();
        if (topTenIndex_ >= 0) {
            topTen->setEnabled(true);
            topTen->show();
        }
    }
}

void CCategory::LayoutCategoryButton(size_t index, bool reload) {
    const CategoryButtonRecord& record = settings_.buttons[index];
    QPushButton* button = CategoryButton(int(index));
    if (reload) {
        button->setText(DoubleFirstAmpersand(record.name));
        button->setEnabled(true);
    }
    ++laidOutCount_;
    // A record of four zeros has no place on the screen: its button is counted and, on reload,
    // enabled, but not moved or shown here. Right and bottom serve only this test, as the size
    // comes from the font.
    if (record.left == 0 && record.top == 0 && record.right == 0 && record.bottom == 0) return;
    button->setFont(buttonFont_);
    const QPoint at = Scaled(QPoint(record.left, record.top));
    // Measured on the plain name, because the button's own text has an ampersand doubled and could
    // come out wider. A name 60 pixels wide with an adjustment of 12 gives 72.
    const int width = QFontMetrics(buttonFont_).horizontalAdvance(record.name) + widthAdd_;
    button->setGeometry(at.x(), at.y(), width, buttonHeight_);
    button->show();
}

void CCategory::paintEvent(QPaintEvent*) {
    OnPaint();
}

// The background colour, the car, and the callout lines of the buttons that are enabled.
void CCategory::OnPaint() {
    QPainter painter(this);
    painter.fillRect(rect(), settings_.background);
    if (!background_.isNull()) {
        if (background_.depth() == 1) {
            painter.setBackground(Qt::white);
            painter.setPen(Qt::black);
        }
        painter.drawImage(backgroundAt_, background_);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(settings_.calloutColour, kCalloutWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    for (size_t i = 0; i < callouts_.size(); ++i) {
        const QPushButton* button = CategoryButton(int(i));
        if (!button || !button->isEnabled()) continue;
        const auto& points = callouts_[i];
        for (size_t p = 0; p + 1 < points.size(); ++p) {
            const QPoint& to = points[p + 1];
            // The first point without positive coordinates ends the line: (10,10), (50,10), (0,0)
            // draws one segment.
            if (points[p].x() <= 0 || points[p].y() < 1 || to.x() <= 0 || to.y() < 1) break;
            painter.drawLine(points[p], to);
        }
    }
}

bool CCategory::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        for (size_t i = 0; i < settings_.buttons.size(); ++i) {
            if (CategoryButton(int(i)) == watched) {
                OnDrawItem(CategoryButton(int(i)), i);
                // True keeps Qt from painting its own button over the drawn face. Buttons beyond
                // the settings fall through to the base class.
                return true;
            }
        }
    }
    return CScalingDialog::eventFilter(watched, event);
}

void CCategory::OnDrawItem(QPushButton* button, size_t index) {
    const CategoryButtonRecord& record = settings_.buttons[index];
    const CategoryColours& colours = settings_.ColoursOf(record);
    QPainter painter(button);
    DrawCategoryButtonFace(painter, button->rect(), colours.back, button->isDown(), button->hasFocus());
    painter.setPen(colours.text);
    painter.setFont(buttonFont_);
    // Without the mnemonic flag Qt draws an ampersand in the name as it stands, so the name needs
    // no doubling here.
    painter.drawText(button->rect(), Qt::AlignCenter | Qt::TextSingleLine, record.name);
}

void CCategory::OnCategoryButton(int id) {
    // Cleared first, so that an earlier category does not survive a press that chooses none.
    g_navigationState.categoryIndex = -1;
    if (id == kTocButton) return OnTocButton();
    if (id == kTopTenButton) return OnTopTenButton();
    const size_t index = size_t(id - kFirstButton);
    // For an id below kFirstButton the unsigned index wraps to a huge value, so the id is tested
    // as well.
    if (id < kFirstButton || index >= settings_.buttons.size()) return;
    // Tested before the category choice, because in this edition such a button leaves the screen
    // and names no category.
    if (CurrentProductConfiguration().tsbEdition && IsVehicleSelectionButton(settings_.buttons[index].name))
        return ReturnToVehicleSelection();
    // The frame is told to move on only when the name led to a choice; otherwise this screen
    // stays.
    if (ChooseCategoryButton(settings_.buttons[index].name, showAllCategories_))
        PostFrameCommand(kSectionsCommand);
}

void CCategory::OnTocButton() {
    // The choice is stored before the command is posted, so the frame finds it when it handles the
    // command.
    ChooseAllCategories();
    PostFrameCommand(kSectionsCommand);
}

void CCategory::OnTopTenButton() {
    ChooseTopTen(topTenIndex_);
    PostFrameCommand(kSectionsCommand);
}

void CCategory::OnOK() {
    // Enter chooses the button that has the focus.
    for (int i = 0; i < kMaxCategoryButtons; ++i) {
        if (CategoryButton(i) == focusWidget()) OnCategoryButton(kFirstButton + i);
    }
    // The base OnOK is not called, so Enter presses a button without closing the dialog.
    if (focusWidget() == ui_->tocButton) OnCategoryButton(kTocButton);
    if (focusWidget() == ui_->topTenButton) OnCategoryButton(kTopTenButton);
}

void CCategory::OnCancel() {
    // Escape does not close the dialog here; the frame is asked to go back.
    PostFrameCommand(kPreviousScreenCommand);
}

void CCategory::ScaleToScreen(const QRect& fitRect) {
    CScalingDialog::ScaleToScreen(fitRect);
    // An empty rectangle keeps the last known place, which is applied again before the layout.
    if (!fitRect.isEmpty()) screenRect_ = fitRect;
    if (!screenRect_.isEmpty()) setGeometry(screenRect_);
    LayoutCategoryScreen(false);
    // The picture and callouts are painted by the screen itself, so moving the buttons alone would
    // leave the old lines standing.
    update();
}
