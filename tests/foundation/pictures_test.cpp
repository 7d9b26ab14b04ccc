// The pictures of resources/pictures and of the product library's sources, and what their README
// promises about them: every file listed exists and loads, the states of a button agree in size,
// only the help frames follow the desktop's button greys, and the category screen's callouts end
// on their parts without crossing while its buttons stay on the screen and apart.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QSvgRenderer>
#include <set>

#include "picture_readme.h"
#include "platform/string_table.h"
#include "shared/pictures.h"
#include "shared/screen_scaler.h"

namespace {

// The pictures are read from the source tree, not from the compiled-in resources, unless a path
// starts with ":/".
const QString kSource = QStringLiteral(ZOV_SOURCE_DIR);
const QString kPictures = kSource + QStringLiteral("/resources/pictures");
const QString kResolution = kSource + QStringLiteral("/resources/resolution");
const QSize kToolImage(50, 40);
// What the menu, tool and status bars of a 640 by 480 frame leave for a screen, with room to spare.
const QRect kCategoryScreen(0, 0, 640, 360);
// In pixels; the test of the scaled cars allows twice as much.
constexpr int kAnchorTolerance = 1;
constexpr unsigned kCategoryPictureString = 61404;

// The resolution libraries with the screen each is for, in the screen scaler's order.
struct ResolutionLibrary {
    // Also the name of the library's folder under resources/resolution.
    const char* name;
    QSize screen;
};
// The index in this array is handed to CScreenScaler::SetResolution, so the order must stay the
// same as there.
const ResolutionLibrary kResolutionLibraries[] = {{"ZOV640", {640, 480}},
                                                  {"ZOV800", {800, 600}},
                                                  {"ZOV1024", {1024, 768}},
                                                  {"ZOV1280S", {1280, 960}},
                                                  {"ZOV1280", {1280, 1024}}};

// Every picture file by its file name (the resolution libraries hold the same names).
QMultiMap<QString, QString> AllPictures() {
    // A new folder of pictures must be added here to be covered by the tests that go through
    // AllPictures.
    QStringList folders = {kPictures, kSource + QStringLiteral("/resources/product/bitmaps"),
                           kSource + QStringLiteral("/resources/product/icons")};
    for (const auto& library : kResolutionLibraries)
        folders << kResolution + u'/' + QLatin1String(library.name) + QStringLiteral("/bitmaps");
    // A multimap keeps all files of the same name; a plain map would keep just the last one and
    // leave the others untested.
    QMultiMap<QString, QString> pictures;
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("*.svg")}, QDir::Files))
            pictures.insert(file.fileName(), file.filePath());
    }
    return pictures;
}

// Where an element's centre lands in the picture's own pixels.
QPointF ElementCentre(QSvgRenderer& renderer, const QString& id) {
    // boundsOnElement leaves out the transformations of the parent elements, so
    // transformForElement has to add them. The result is in user units and is then moved and
    // stretched from the viewBox to the default size: with a viewBox starting at x 10 and 320
    // wide, drawn 640 wide, a centre at x 110 lands on (110 - 10) * 640 / 320 = 200.
    const QPointF user = renderer.transformForElement(id).mapRect(renderer.boundsOnElement(id)).center();
    const QRectF view = renderer.viewBoxF();
    const QSizeF size = renderer.defaultSize();
    return {(user.x() - view.x()) * size.width() / view.width(),
            (user.y() - view.y()) * size.height() / view.height()};
}

// Draws a file at its default size. The path must name a valid picture, as an empty size would
// give a null image.
QImage Render(const QString& path) {
    QSvgRenderer renderer(path);
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32);
    // A new QImage holds arbitrary data, so it is cleared before the painter draws on it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Counts the fully opaque pixels in one of the three button greys. Half-transparent edge pixels do
// not count, even if their colour matches.
int OpaqueButtonGreys(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Cuts off the alpha byte, so that the colour can be compared as plain RRGGBB.
            const QRgb rgb = pixel & 0xFFFFFF;
            if (qAlpha(pixel) == 255 && (rgb == 0xC0C0C0 || rgb == 0x808080 || rgb == 0xFFFFFF)) ++count;
        }
    }
    return count;
}

// Tells whether a segment touches the rectangle. Both checks are needed: a segment wholly inside
// meets no edge, and one that runs right through has both ends outside.
bool Crosses(const QLineF& segment, const QRectF& rect) {
    if (rect.contains(segment.p1()) || rect.contains(segment.p2())) return true;
    const QLineF edges[] = {{rect.topLeft(), rect.topRight()},
                            {rect.topRight(), rect.bottomRight()},
                            {rect.bottomRight(), rect.bottomLeft()},
                            {rect.bottomLeft(), rect.topLeft()}};
    for (const QLineF& edge : edges) {
        // BoundedIntersection means that the lines meet within both segments; a meeting point on
        // their extensions does not count. The point itself is not needed, hence nullptr.
        if (segment.intersects(edge, nullptr) == QLineF::BoundedIntersection) return true;
    }
    return false;
}

// Reads the README once for the whole suite and shares it among the tests, which take their lists
// of files and their INI blocks from it.
class PicturesTest : public testing::Test {
protected:
    static void SetUpTestSuite() { readme_ = picture_readme::Read(kPictures + QStringLiteral("/README.md")); }
    static const platform::IniDocument& Ini(const char* file) { return readme_.iniBlocks[QString(file)]; }
    static picture_readme::Readme readme_;
};

// Empty until SetUpTestSuite fills it, so it must not be used to initialise other statics.
picture_readme::Readme PicturesTest::readme_;

TEST_F(PicturesTest, EveryPictureIsValidSvgThatDrawsSomething) {
    const auto pictures = AllPictures();
    // An empty list would let the loop below pass without checking a single file.
    ASSERT_FALSE(pictures.isEmpty());
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        QSvgRenderer renderer(it.value());
        // Stops the test here, because Render needs a valid picture with a size.
        ASSERT_TRUE(renderer.isValid()) << qPrintable(it.key());
        ASSERT_FALSE(renderer.defaultSize().isEmpty()) << qPrintable(it.key());
        const QImage image = Render(it.value());
        // One pixel that is not fully transparent is enough; both loops end as soon as it is
        // found.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        }
        EXPECT_TRUE(drawn) << qPrintable(it.key()) << " draws nothing";
    }
}

// The front screens show while the fonts still load: their lettering is drawn as shapes.
TEST_F(PicturesTest, FrontScreensCarryTheirLetteringAsShapes) {
    const auto pictures = AllPictures();
    // Counted so that renamed or missing files cannot make the loop pass by skipping everything: 2
    // + 5 * 2 = 12.
    int fronts = 0;
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        if (!it.key().startsWith(u"front_screen")) continue;
        ++fronts;
        QFile file(it.value());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(it.value());
        EXPECT_FALSE(file.readAll().contains("<text")) << qPrintable(it.value());
    }
    EXPECT_EQ(fronts, 12);  // two in the product library, two in each resolution library
}

TEST_F(PicturesTest, ReadmeListsExactlyThePicturesThatExist) {
    // Without a README both lists could not be compared. The check then goes both ways: what is
    // listed must exist, and what exists must be listed, with a name shared by several folders
    // asked for once.
    ASSERT_TRUE(readme_.read);
    const auto pictures = AllPictures();
    for (const QString& listed : readme_.files)
        EXPECT_TRUE(pictures.contains(listed)) << qPrintable(listed);
    for (const QString& file : pictures.uniqueKeys())
        EXPECT_TRUE(readme_.files.contains(file)) << "not listed: " << qPrintable(file);
}

TEST_F(PicturesTest, ProgramPicturesLoadByTheirResourceNames) {
    EXPECT_EQ(LoadBitmapResource(QStringLiteral("149_701")).size(), kToolImage);
    EXPECT_EQ(LoadBitmapResource(QStringLiteral("276")).size(), QSize(56, 40));
    // README.md lies in the same source folder, but it is no picture and must give a null image.
    EXPECT_TRUE(LoadBitmapResource(QStringLiteral("README")).isNull());
    // Drawn afresh at twice the size, not blown up from the small one.
    const QImage large = LoadIconResource(QStringLiteral("149_701")).pixmap(kToolImage * 2).toImage();
    // Images of different sizes are unequal anyway, so the comparison below means something only
    // if the size is right.
    ASSERT_EQ(large.size(), kToolImage * 2);
    const QImage small = LoadBitmapResource(QStringLiteral("149_701"));
    // QImages of different formats can compare unequal for that reason alone. Converting first
    // makes the pixels decide.
    const QImage blownUp = small.scaled(small.size() * 2).convertToFormat(large.format());
    EXPECT_NE(large, blownUp);
    EXPECT_TRUE(LoadIconResource(QStringLiteral("README")).isNull());
    // A path is no resource name, even where it would lead to an existing picture.
    EXPECT_TRUE(LoadIconResource(QStringLiteral("../pictures/149_701")).isNull());
}

// Compares our icons with those that Qt builds from the same files, pixel by pixel, in two modes
// and two sizes: four comparisons for each picture.
TEST_F(PicturesTest, ProgramIconsDrawAsQtDrawsTheirFiles) {
    int seen = 0;
    for (const QString& file : QDir(QStringLiteral(":/zov/pictures")).entryList({QStringLiteral("*.svg")})) {
        const QString name = QFileInfo(file).completeBaseName();
        const QIcon ours = LoadIconResource(name);
        const QIcon qts(QStringLiteral(":/zov/pictures/") + file);
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            for (const QSize size : {kToolImage, kToolImage * 2})
                EXPECT_EQ(ours.pixmap(size, mode).toImage(), qts.pixmap(size, mode).toImage())
                    << qPrintable(name);
        }
        ++seen;
    }
    // Guards against an empty or badly cut resource folder, with which the loop would prove
    // little.
    EXPECT_GT(seen, 50);
}

TEST_F(PicturesTest, ToolBarImagesHaveTheToolBarSize) {
    int seen = 0;
    for (const QString& name : AllPictures().uniqueKeys()) {
        if (!name.startsWith(QStringLiteral("149_")) && !name.startsWith(QStringLiteral("FIGURETOOL_")))
            continue;
        // The name is looked up in kPictures whatever folder it came from. A tool picture that
        // exists only elsewhere gives an invalid renderer and fails here.
        EXPECT_EQ(QSvgRenderer(kPictures + u'/' + name).defaultSize(), kToolImage) << qPrintable(name);
        ++seen;
    }
    EXPECT_GT(seen, 0);
}

// One README row lists the states of one button; a strip of them needs one size.
TEST_F(PicturesTest, StatesOfAButtonShareOneSize) {
    // If the file cannot be opened the text is empty, no family is found and the last expectation
    // fails.
    const QString text = [] {
        QFile file(kPictures + QStringLiteral("/README.md"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    // Captures the file name between backticks, without the backticks.
    static const QRegularExpression name(QStringLiteral("`([A-Za-z0-9_]+\\.svg)`"));
    int families = 0;
    for (const QString& row : text.split(u'\n')) {
        // A table row starts with a bar, so field 0 is the empty text before it and field 1 is the
        // first cell. A line without bars gives an empty cell and is skipped below.
        const QString firstCell = row.section(u'|', 1, 1);
        QStringList names;
        for (auto it = name.globalMatch(firstCell); it.hasNext();)
            names << it.next().captured(1);
        // A single picture has nothing to agree with.
        if (names.size() < 2) continue;
        ++families;
        const QSize size = QSvgRenderer(kPictures + u'/' + names.first()).defaultSize();
        for (const QString& state : names)
            EXPECT_EQ(QSvgRenderer(kPictures + u'/' + state).defaultSize(), size) << qPrintable(state);
    }
    EXPECT_GT(families, 0);
}

// The help frames are the desktop's own button; every other picture keeps its look under any theme.
TEST_F(PicturesTest, OnlyTheHelpFramesUseTheButtonGreys) {
    // The six frames with their sizes. A frame added to the pictures must be entered here, or its
    // greys make the test fail.
    const QMap<QString, QSize> frames = {{"8008.svg", {40, 40}}, {"8009.svg", {40, 40}},
                                         {"275.svg", {56, 40}},  {"276.svg", {56, 40}},
                                         {"8010.svg", {72, 40}}, {"8011.svg", {72, 40}}};
    const auto pictures = AllPictures();
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        // Leaves out the product library and the resolution libraries, whose files lie in other
        // folders.
        if (!it.value().startsWith(kPictures)) continue;
        const QImage image = Render(it.value());
        if (frames.contains(it.key())) {
            EXPECT_EQ(image.size(), frames[it.key()]) << qPrintable(it.key());
            // The middle of a frame must show the plain button face, 192 being 0xC0.
            EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2), qRgb(192, 192, 192))
                << qPrintable(it.key());
        } else {
            // A single opaque pixel in one of the three greys is already too much, so pictures
            // need slightly different shades.
            EXPECT_EQ(OpaqueButtonGreys(image), 0) << qPrintable(it.key());
        }
    }
}

TEST_F(PicturesTest, CalloutsEndOnThePartsTheyName) {
    const auto& zovbtn = Ini("ZOVBTN.INI");
    // The car's place on the screen. An anchor is measured in the picture's pixels and the
    // callouts in screen pixels, so the offset is added before they are compared.
    const QPoint offset(picture_readme::IntValue(zovbtn, "Bitmap", "xOffset", 0),
                        picture_readme::IntValue(zovbtn, "Bitmap", "yOffset", 0));
    QSvgRenderer car(kPictures + QStringLiteral("/CATEGORY_CAR.svg"));
    ASSERT_TRUE(car.isValid());
    std::set<QString> named;
    for (const auto& button : picture_readme::Buttons(zovbtn, Ini("ZOV.INI"))) {
        if (button.line.empty()) continue;
        // Start, bend and end: the first point belongs to the button, the last one to the car.
        ASSERT_EQ(button.line.size(), 3u) << qPrintable(button.name);
        // The first word of the button's name, in lower case, leads to the element: a name that
        // starts with "Fuel" looks for "anchor-fuel".
        const QString key = button.name.section(u' ', 0, 0).toLower();
        const QString anchor = QStringLiteral("anchor-") + key;
        ASSERT_TRUE(car.elementExists(anchor)) << qPrintable(button.name);
        const QPointF centre = ElementCentre(car, anchor) + offset;
        EXPECT_LE(QLineF(centre, button.line.back()).length(), kAnchorTolerance) << qPrintable(button.name);
        EXPECT_TRUE(button.rect.contains(button.line.front()))
            << qPrintable(button.name) << " line starts outside";
        named.insert(key);
    }
    // Buttons without a line were skipped above, so a part that lost its callout is noticed only
    // here.
    for (const char* part : {"engine", "cooling", "electrical", "drivetrain", "brakes", "steering", "heating",
                             "interior", "body", "fuel", "suspension", "exhaust"})
        EXPECT_TRUE(named.count(part)) << part << " has no callout";
}

// A callout end lies on the part it names where that part shows: not on a tyre drawn over it (only the
// brakes sit on the wheel).
TEST_F(PicturesTest, CalloutEndsLieOnTheirPartsAndOffTheTyres) {
    QSvgRenderer car(kPictures + QStringLiteral("/CATEGORY_CAR.svg"));
    ASSERT_TRUE(car.isValid());
    // The box of an element around its centre in picture pixels. Its width and height stay in user
    // units, so this relies on one user unit being one pixel in CATEGORY_CAR.svg.
    const auto bounds = [&car](const QString& id) {
        const QRectF user = car.transformForElement(id).mapRect(car.boundsOnElement(id));
        const QPointF topLeft = ElementCentre(car, id) - QPointF(user.width() / 2, user.height() / 2);
        return QRectF(topLeft, user.size());
    };
    // The body has an anchor too, but it is not among the parts checked here.
    for (const char* name : {"engine", "cooling", "electrical", "drivetrain", "brakes", "steering", "heating",
                             "interior", "fuel", "suspension", "exhaust"}) {
        SCOPED_TRACE(name);
        const QString part = QStringLiteral("part-") + QLatin1String(name);
        ASSERT_TRUE(car.elementExists(part));
        // No offset is added, because the part and its anchor are both measured within the
        // picture.
        const QPointF end = ElementCentre(car, QStringLiteral("anchor-") + QLatin1String(name));
        EXPECT_TRUE(bounds(part).contains(end));
        if (QLatin1String(name) != QLatin1String("brakes")) {
            for (const char* tyre : {"tyre-front", "tyre-rear"}) {
                const QRectF wheel = bounds(QLatin1String(tyre));
                // Half the width of a tyre is its radius, so the end must be farther from the hub
                // than that.
                EXPECT_GT(QLineF(end, wheel.center()).length(), wheel.width() / 2) << "on the " << tyre;
            }
        }
    }
}

// The screen scales the car's offset and the callout points by the screen's factors and takes the
// car of the resolution library as it is: each library's car must be stretched by those factors.
TEST_F(PicturesTest, EveryResolutionLibraryHoldsTheCarScaledAsItsScreenScalesTheCallouts) {
    const auto& zovbtn = Ini("ZOVBTN.INI");
    const QPoint offset(picture_readme::IntValue(zovbtn, "Bitmap", "xOffset", 0),
                        picture_readme::IntValue(zovbtn, "Bitmap", "yOffset", 0));
    const auto buttons = picture_readme::Buttons(zovbtn, Ini("ZOV.INI"));
    // The screen asks each library for the picture named by the program's string, in any case.
    const QString carName = platform::ProgramString(kCategoryPictureString);
    // An empty name would turn the file filter below into a bare ".svg".
    ASSERT_FALSE(carName.isEmpty());
    CScreenScaler scaler(true);
    for (int index = 0; index < int(std::size(kResolutionLibraries)); ++index) {
        const auto& library = kResolutionLibraries[index];
        const QString folder = kResolution + u'/' + QLatin1String(library.name) + QStringLiteral("/bitmaps");
        // QDir's name filters ignore case by default, so the file is found in any spelling.
        // Exactly one may match, or it would be unclear which car is meant.
        const QStringList found = QDir(folder).entryList({carName + QStringLiteral(".svg")}, QDir::Files);
        ASSERT_EQ(found.size(), 1) << library.name;
        QSvgRenderer car(folder + u'/' + found.first());
        ASSERT_TRUE(car.isValid()) << library.name;
        // Must come before the ScalePoint calls, which use the factors of the resolution set last.
        scaler.SetResolution(index);
        for (const auto& button : buttons) {
            if (button.line.empty()) continue;
            const QString anchor = QStringLiteral("anchor-") + button.name.section(u' ', 0, 0).toLower();
            // The library's car is already stretched, so only the offset is scaled; scaling the
            // anchor as well would count the factor twice.
            const QPointF onScreen = ElementCentre(car, anchor) + scaler.ScalePoint(offset);
            const QPoint expected = scaler.ScalePoint(button.line.back());
            // The offset and the callout's end are each brought to whole pixels, and the two
            // roundings can add up.
            EXPECT_LE(QLineF(onScreen, expected).length(), 2 * kAnchorTolerance)
                << library.name << ' ' << qPrintable(button.name);
        }
        for (const char* front : {"/front_screen_256.svg", "/front_screen_16.svg"}) {
            const QSize size = QSvgRenderer(folder + QLatin1String(front)).defaultSize();
            // A front screen fills the width exactly but must leave some of the height free.
            EXPECT_EQ(size.width(), library.screen.width()) << library.name << front;
            EXPECT_LT(size.height(), library.screen.height()) << library.name << front;
        }
    }
}

TEST_F(PicturesTest, CategoryButtonsStayOnTheScreenApartAndTheirCalloutsStayClear) {
    const auto buttons = picture_readme::Buttons(Ini("ZOVBTN.INI"), Ini("ZOV.INI"));
    ASSERT_GE(buttons.size(), 12u);
    const auto& zovbtn = Ini("ZOVBTN.INI");
    // The last argument is the value used when the README's block does not give the key.
    const QPoint toc(picture_readme::IntValue(zovbtn, "TOC Button", "Left", 571),
                     picture_readme::IntValue(zovbtn, "TOC Button", "Top", 281));
    const QSize key = QSvgRenderer(kPictures + QStringLiteral("/TOCU.svg")).defaultSize();
    // Two pictures of equal size side by side with 2 pixels between them; toc is the top left
    // corner of the right one. With a width of 30 and Left 571 the area starts at 571 - 32 = 539
    // and is 62 wide.
    const QRect picturesRect(toc - QPoint(key.width() + 2, 0), QSize(key.width() * 2 + 2, key.height()));
    EXPECT_TRUE(kCategoryScreen.contains(picturesRect));
    // The two vectors run in parallel: owner[k] is the index of the button whose callout holds
    // segments[k]. Both must grow together.
    std::vector<QLineF> segments;
    std::vector<size_t> owner;
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_TRUE(kCategoryScreen.contains(buttons[i].rect)) << qPrintable(buttons[i].name);
        EXPECT_FALSE(buttons[i].rect.intersects(picturesRect)) << qPrintable(buttons[i].name);
        EXPECT_TRUE(buttons[i].color >= 1 && buttons[i].color <= 8) << qPrintable(buttons[i].name);
        // Looking back at earlier buttons only compares each pair once and never a button with
        // itself.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(buttons[i].rect.intersects(buttons[j].rect))
                << qPrintable(buttons[i].name) << " overlaps " << qPrintable(buttons[j].name);
        }
        // Three points make two segments; a button without a line adds none.
        for (size_t p = 1; p < buttons[i].line.size(); ++p) {
            segments.emplace_back(buttons[i].line[p - 1], buttons[i].line[p]);
            owner.push_back(i);
        }
    }
    for (size_t a = 0; a < segments.size(); ++a) {
        EXPECT_FALSE(Crosses(segments[a], picturesRect)) << qPrintable(buttons[owner[a]].name);
        for (size_t i = 0; i < buttons.size(); ++i) {
            // A callout starts inside its own button, so that one would always be reported.
            if (i == owner[a]) continue;
            EXPECT_FALSE(Crosses(segments[a], buttons[i].rect))
                << qPrintable(buttons[owner[a]].name) << " runs under " << qPrintable(buttons[i].name);
        }
        for (size_t b = 0; b < a; ++b) {
            // The two segments of one callout share the bend and would count as crossing there.
            if (owner[a] == owner[b]) continue;
            EXPECT_NE(segments[a].intersects(segments[b], nullptr), QLineF::BoundedIntersection)
                << qPrintable(buttons[owner[a]].name) << " crosses " << qPrintable(buttons[owner[b]].name);
        }
    }
}

}  // namespace
