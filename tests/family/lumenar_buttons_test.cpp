// The help buttons of the sections screen: the values of lumenar.ini, the two columns of places,
// the pictures (our bitmap reader, safe on damaged and hostile files) and frames, and the buttons of
// the installed sample on the screen of category and section lists, pressed.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtEndian>

#include "data/product_list.h"
#include "frame_road_fixture.h"
#include "lumenar_pictures.h"
#include "platform/dib_file.h"
#include "platform/dos_path.h"
#include "platform/help_window.h"
#include "screens/sections/lumenar_button_list.h"
#include "screens/sections/lumenar_buttons.h"
#include "screens/sections/lumenar_frames.h"
#include "test_support.h"

namespace {

using testing_support::WaitUntil;

// Each row goes into a fresh list, so BRAKES is never refused as a repeated name and a row tests
// its value alone.
TEST(LumenarButtonList, ValueFormsGiveTypeContextAndFrames) {
    struct Case {
        const char* value;
        bool listed;
        char type;
        int context;
        const char* normal;
        const char* pressed;
    };
    // The type is one character with the comma right behind it, so "12,5" and ",1" are refused, as
    // is the type 0. Of "1,123456" the characters "1,1234" remain, hence context 1234.
    const Case cases[] = {
        {"1,25", true, '1', 25, "8009", "8008"},
        {"3,0", true, '3', 0, "276", "275"},
        {"A,7", true, 'A', 7, "8010", "8011"},
        {"1,-1", true, '1', -1, "8009", "8008"},
        {"1,", true, '1', 0, "8009", "8008"},       // no digits: the index
        {"1,x4", true, '1', 0, "8009", "8008"},     // digits must come first
        {"1,123456", true, '1', 1234, "8009", ""},  // six characters are read
        {"0,25", false, 0, 0, "", ""},
        {"12,5", false, 0, 0, "", ""},
        {",1", false, 0, 0, "", ""},
        {"1", false, 0, 0, "", ""},
        {"", false, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CLumenarButtonList list;
        // ASSERT, because front() below needs an item in the list. A mismatch ends the whole test,
        // not just this row.
        ASSERT_EQ(list.Append(QStringLiteral("BRAKES"), QLatin1String(c.value)), c.listed);
        if (!c.listed) {
            // A refused value must not leave a half-filled entry that would take up a place.
            EXPECT_TRUE(list.IsEmpty());
            continue;
        }
        const CLumenarButtonItem& item = list.Items().front();
        EXPECT_EQ(item.type, QLatin1Char(c.type));
        EXPECT_EQ(item.helpContext, c.context);
        EXPECT_EQ(LumenarFrameName(item.type, false), QLatin1String(c.normal));
        // Only the row "1,123456" gets here with an empty pressed name. It is there for its
        // context, so its pressed frame is not compared.
        if (*c.pressed) {
            EXPECT_EQ(LumenarFrameName(item.type, true), QLatin1String(c.pressed));
        }
    }
}

// Three names go in by hand and five by the loop, which fills the eight places. The refused repeat
// must not use up a place or an id, otherwise HEADBOLT2 would have 8003 instead of 8002.
TEST(LumenarButtonList, NinthKeyAndRepeatedNameAreIgnoredAndLongNamesShareFiles) {
    CLumenarButtonList list;
    EXPECT_TRUE(list.Append(QStringLiteral("HEADBOLTS"), QStringLiteral("1,10")));
    EXPECT_FALSE(list.Append(QStringLiteral("HEADBOLTS"), QStringLiteral("3,20")));
    EXPECT_TRUE(list.Append(QStringLiteral("headbolts"), QStringLiteral("3,20")));  // names keep their case
    EXPECT_TRUE(list.Append(QStringLiteral("HEADBOLT2"), QStringLiteral("1,30")));
    // Counting starts at 3 because three names are already listed. The number in a name is then
    // also its index, so B7 has control id 8007.
    for (int i = 3; i < CLumenarButtonList::kMaxButtons; ++i)
        EXPECT_TRUE(list.Append(QStringLiteral("B%1").arg(i), QStringLiteral("1,0")));
    EXPECT_FALSE(list.Append(QStringLiteral("NINTH"), QStringLiteral("1,0")));
    ASSERT_EQ(list.Items().size(), size_t(CLumenarButtonList::kMaxButtons));
    // The first eight characters name the picture and the help file.
    EXPECT_EQ(list.Items()[0].FileStem(), list.Items()[2].FileStem());
    // HEADBOLTS and HEADBOLT2 differ only in the ninth character, so both give HEADBOLT. Repeats
    // are judged by the full name, which is why both may be listed.
    EXPECT_EQ(list.Items()[2].FileStem(), QStringLiteral("HEADBOLT"));

    EXPECT_TRUE(list.FindByName(QStringLiteral("HEADBOLT2")));
    EXPECT_EQ(list.Current()->controlId, 8002);
    // The ids run from 8000 to 8007, so 8008 is the first one past the end. A search that fails
    // leaves the current item where the last successful one put it.
    EXPECT_FALSE(list.FindById(8008));
    EXPECT_EQ(list.Current()->name, QStringLiteral("HEADBOLT2"));  // unchanged
    EXPECT_TRUE(list.FindById(8007));
    EXPECT_EQ(list.Current()->name, QStringLiteral("B7"));
    EXPECT_FALSE(list.FindByName(QStringLiteral("NINTH")));
}

TEST(LumenarButtonList, EightButtonsFillTwoColumnsOfFourRowsFromTheTopRight) {
    CLumenarButtonList list;
    for (int i = 0; i < CLumenarButtonList::kMaxButtons; ++i)
        list.Append(QStringLiteral("B%1").arg(i), QStringLiteral("1,0"));
    list.LayoutButtons(QRect(0, 0, 632, 356));
    // Places fill row by row, left before right. The columns start 115 and 55 pixels from the
    // right edge (632 - 115 = 517, 632 - 55 = 577), and the rows start at 22 and are 42 apart.
    const QRect expected[] = {{517, 22, 56, 40},  {577, 22, 56, 40},  {517, 64, 56, 40},  {577, 64, 56, 40},
                              {517, 106, 56, 40}, {577, 106, 56, 40}, {517, 148, 56, 40}, {577, 148, 56, 40}};
    for (int k = 0; k < CLumenarButtonList::kMaxButtons; ++k) {
        EXPECT_EQ(list.Items()[size_t(k)].controlId, 8000 + k);
        EXPECT_EQ(list.Items()[size_t(k)].rect, expected[k]) << k;
    }
    // On a larger screen the distances grow with it and a button keeps its shape.
    list.LayoutButtons(QRect(0, 0, 1264, 800), QSizeF(2.0, 2.25));
    // Distances follow the factor of their own direction: 55 * 2 = 110 across, and 22 * 2.25 =
    // 49.5, rounded to 50, down. The size takes the smaller factor for both sides, so 56 by 40
    // becomes 112 by 80 and not 112 by 90.
    EXPECT_EQ(list.Items()[1].rect, QRect(1264 - 110, 50, 112, 80));
    // Item 6 is the left place of the fourth row: 115 * 2 = 230 from the right edge and 148 * 2.25
    // = 333 from the top.
    EXPECT_EQ(list.Items()[6].rect, QRect(1264 - 230, int(148 * 2.25 + 0.5), 112, 80));
}

// A bitmap file of the given depth, size and colour table; rows as given, each padded to 32 bits.
QByteArray Dib(int bitCount, int width, int height, const QList<QRgb>& table, const QList<QByteArray>& rows) {
    // The 40-byte info header. Fields not set below stay zero, and a zero in the compression field
    // at offset 16 means plain, uncompressed rows.
    QByteArray info(40, '\0');
    qToLittleEndian<uint32_t>(40, info.data());
    qToLittleEndian<int32_t>(width, info.data() + 4);
    // A positive height stores the bottom row first, a negative one the top row first. The caller
    // has to pass the rows in the matching order.
    qToLittleEndian<int32_t>(height, info.data() + 8);
    qToLittleEndian<uint16_t>(1, info.data() + 12);
    qToLittleEndian<uint16_t>(uint16_t(bitCount), info.data() + 14);
    // The number of colours is written out because the tests use tables shorter than the depth
    // allows. With a zero here and 8 bits or fewer, the format assumes a full table.
    qToLittleEndian<uint32_t>(uint32_t(table.size()), info.data() + 32);
    QByteArray colours;
    // A table entry is blue, green, red and a zero byte. The sum begins with a QByteArray, since
    // adding bare chars would add their numbers instead of joining them.
    for (const QRgb c : table)
        colours += QByteArray(1, char(qBlue(c))) + char(qGreen(c)) + char(qRed(c)) + '\0';
    QByteArray bits;
    // The row is taken by value, so the padding does not touch the caller's list. A row of 2 bytes
    // grows to 4, one of 6 to 8.
    for (QByteArray row : rows) {
        while (row.size() % 4 != 0)
            row += '\0';
        bits += row;
    }
    QByteArray file("BM");
    // "BM" and 12 zeros make the 14-byte file header. The file size goes in at offset 2 and the
    // start of the bits at offset 10.
    file += QByteArray(12, '\0');
    qToLittleEndian<uint32_t>(uint32_t(14 + 40 + colours.size() + bits.size()), file.data() + 2);
    // The bits follow both headers and the table: with three colours, 14 + 40 + 12 = 66.
    qToLittleEndian<uint32_t>(uint32_t(14 + 40 + colours.size()), file.data() + 10);
    return file + info + colours + bits;
}

TEST(DibFile, PalettedAndTrueColourPicturesWithTheFaceSwapped) {
    const QRgb grey = qRgb(192, 192, 192);
    const QRgb face = qRgb(10, 20, 30);
    // The swap works on the colour table, so it reaches a pixel only through its index. The pixel
    // data in this test is built with explicit lengths, because a plain string would end at its
    // first zero byte.
    const QList<platform::DibColourSwap> swap = {{grey, face}};
    // 8 bits, bottom row first: the top row is red, grey; the bottom row grey, blue.
    const QByteArray eight = Dib(8, 2, 2, {grey, qRgb(255, 0, 0), qRgb(0, 0, 255)},
                                 {QByteArray("\x00\x02", 2), QByteArray("\x01\x00", 2)});
    QImage image = platform::ReadDibImage(eight, swap);
    ASSERT_EQ(image.size(), QSize(2, 2));
    // The second row given is the top one. Its bytes 1 and 0 pick red and the grey entry, and the
    // latter comes out as the face.
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), face);
    EXPECT_EQ(image.pixel(0, 1), face);
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 255));
    // 24 bits, top row first; a grey pixel without a colour table stays grey.
    const QByteArray trueColour = Dib(24, 2, -1, {}, {QByteArray("\xC0\xC0\xC0\x00\xFF\x00", 6)});
    image = platform::ReadDibImage(trueColour, swap);
    ASSERT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(image.pixel(0, 0), grey);
    // True colour pixels are stored as blue, green, red, so the bytes 00 FF 00 are pure green.
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 255, 0));
    // 4 bits with a short table: an index past it is black. Then 1 bit.
    image = platform::ReadDibImage(Dib(4, 3, 1, {qRgb(1, 2, 3)}, {QByteArray("\x01\x00", 2)}), swap);
    ASSERT_EQ(image.size(), QSize(3, 1));
    EXPECT_EQ(image.pixel(0, 0), qRgb(1, 2, 3));
    // Byte 0x01 holds two pixels, the high half first: index 0, then index 1. The table has one
    // entry, so index 1 lies past it.
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 0));
    // The highest bit is the leftmost pixel. With 0x80 0x80, pixels 0 and 8 are white and those
    // between are black; the ninth pixel proves that the reader goes on to the second byte.
    image = platform::ReadDibImage(
        Dib(1, 9, 1, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, {QByteArray("\x80\x80", 2)}));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(8, 0), qRgb(255, 255, 255));

    // The sample's pictures read back as drawn, their face swapped.
    for (const samplekit::NamedFile& file : samplekit::LumenarPictures()) {
        SCOPED_TRACE(file.name.toStdString());
        ASSERT_FALSE(file.bytes.isEmpty());
        image = platform::ReadDibImage(file.bytes, swap);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.height(), 32);
        // The corner is grey in the file. It shows the face only if the picture has a colour
        // table, because the swap leaves true colour pixels alone.
        EXPECT_EQ(image.pixel(0, 0), face);
    }
}

// Cuts are tried at each length up to 200, where the headers lie, and then in steps of 97 to keep
// the test quick. After that, single header fields are spoiled one at a time.
TEST(DibFile, DamagedAndHostileFilesGiveNoPicture) {
    const QByteArray good = samplekit::LumenarPictures().front().bytes;
    // The intact file has to give a picture first; otherwise the null results below would prove
    // nothing.
    ASSERT_FALSE(platform::ReadDibImage(good).isNull());
    // Cut short anywhere.
    for (qsizetype size = 0; size < good.size(); size += (size < 200 ? 1 : 97))
        EXPECT_TRUE(platform::ReadDibImage(good.left(size)).isNull()) << size;

    // Every call starts from a new copy of the intact file, so damages do not add up. The type of
    // the value decides how many bytes are overwritten, which is why the cases below spell out
    // their casts.
    const auto with = [&good](qsizetype offset, auto value) {
        QByteArray bytes = good;
        qToLittleEndian(value, bytes.data() + offset);
        return bytes;
    };
    // Offsets count from the start of the file, and the info header begins at 14, so width is at
    // 18, height at 22, planes at 26, depth at 28 and compression at 30. An offset such as
    // 0xFFFFFFF0 would wrap round to a small number if a length were added in 32 bits. Height 33
    // asks for just one row more than the 32 stored.
    const std::pair<const char*, QByteArray> cases[] = {
        {"not BM", with(0, uint16_t(0x4142))},
        {"bits past the end", with(10, uint32_t(good.size() + 1))},
        {"bits offset near 4 GB", with(10, uint32_t(0xFFFFFFF0u))},
        {"bits inside the colour table", with(10, uint32_t(14 + 40 + 8))},
        {"core header", with(14, uint32_t(12))},
        {"header past the end", with(14, uint32_t(0x7FFFFFFF))},
        {"zero width", with(18, int32_t(0))},
        {"negative width", with(18, int32_t(-48))},
        {"huge width", with(18, int32_t(1 << 30))},
        {"wider than the bits", with(18, int32_t(1000))},
        {"zero height", with(22, int32_t(0))},
        {"huge top-down height", with(22, int32_t(-(1 << 30)))},
        {"taller than the bits", with(22, int32_t(33))},
        {"two planes", with(26, uint16_t(2))},
        {"odd depth", with(28, uint16_t(7))},
        {"run-length coded", with(30, uint32_t(2))},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_TRUE(platform::ReadDibImage(bytes).isNull()) << name;
    // A file that is no picture, and a file that is not there.
    EXPECT_TRUE(platform::ReadDibImage(QByteArray(4096, '\xFF')).isNull());
    EXPECT_TRUE(platform::ReadDibFile(QStringLiteral("C:\\NO\\SUCH.BMP")).isNull());
}

TEST(LumenarFrames, FailuresAreNamedAndTheGreysTakeTheButtonColours) {
    QTemporaryDir dir;
    // Writes the bytes into the temporary directory and returns the path. The QFile closes when
    // the lambda returns, so the content is on disk before anyone loads it.
    const auto file = [&dir](const char* name, const QByteArray& bytes) {
        QFile out(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    };
    // One file for each stage at which loading can stop: nothing to open, content that cannot be
    // parsed, and a valid picture without height. The texts are compared exactly.
    const std::pair<QString, const char*> failures[] = {
        {dir.filePath(QStringLiteral("missing.svg")), "LoadBitmap"},
        {file("garbage.svg", "not a picture"), "GetObject"},
        {file("flat.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"0\"/>"),
         "Bitmap width or height is zero"},
    };
    for (const auto& [path, expected] : failures) {
        QString failure;
        EXPECT_FALSE(LoadLumenarFrame(path, &failure));
        EXPECT_EQ(failure, QLatin1String(expected));
    }

    // Each pair is the normal and the pressed frame of one type: 1, then 3, then A. Both of a pair
    // have the same size, so a press does not change the outline of the button.
    const std::pair<QString, int> widths[] = {{"8009", 40}, {"8008", 40}, {"276", 56},
                                              {"275", 56},  {"8010", 72}, {"8011", 72}};
    for (const auto& [name, width] : widths) {
        QString failure;
        const std::optional<LumenarFrame> frame = LoadLumenarFrame(LumenarFramePath(name), &failure);
        ASSERT_TRUE(frame) << name.toStdString() << " " << failure.toStdString();
        EXPECT_EQ(frame->size, QSize(width, 40));
    }
    // The three colours differ from one another and from the black fill, so a sampled pixel can
    // have come from only one palette role.
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(200, 0, 0));
    palette.setColor(QPalette::Dark, QColor(0, 90, 0));
    palette.setColor(QPalette::Light, QColor(0, 0, 250));
    QString failure;
    // The frame may be dereferenced without a check, as the loop above has already ended the test
    // if 8009 does not load.
    const LumenarFrame frame = *LoadLumenarFrame(LumenarFramePath(QStringLiteral("8009")), &failure);
    for (const double scale : {1.0, 2.0}) {
        QImage image(QSize(40, 40) * scale, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            DrawLumenarFrame(painter, frame, QRectF(QPointF(0, 0), QSizeF(40, 40) * scale), palette);
        }
        // The sample points grow with the scale: (20, 20) becomes (40, 40) at 2.0, which is still
        // the middle of the face. This shows that the frame fills the target instead of keeping
        // its 40 pixels.
        EXPECT_EQ(image.pixelColor(QPoint(20, 20) * scale), QColor(200, 0, 0)) << scale;  // face
        EXPECT_EQ(image.pixelColor(QPoint(1, 20) * scale), QColor(0, 0, 250)) << scale;   // light edge
        EXPECT_EQ(image.pixelColor(QPoint(38, 20) * scale), QColor(0, 90, 0)) << scale;   // shadow
    }
}

// The installed sample on the screen of category and section lists.
class LumenarButtonsOnScreen : public FrameRoadTest {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The settings are written before the application object exists, so that its start already
        // finds them.
        Ini(kZovIni, "Category Screen", "CategoryOnTitleScreen", "TRUE");
        Ini(kZovIni, "Front Screen", "UseSingleFrontScreen", "1");
        app = std::make_unique<CZovApp>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // application without checking it. The message lists the boxes shown, which usually tell
        // why the start failed.
        ASSERT_TRUE(app->InitInstance()) << BoxTexts().join(u'|').toStdString();
        Settle();
    }

    // Goes from the vehicle to the lists and returns null if the vehicle cannot be chosen or the
    // screen does not appear. The category is clicked before the section, because a click on a
    // category puts the buttons of a section away.
    CSectionsDialog* ToSection(const QString& category, const QString& section) {
        if (!ChooseTellus()) return nullptr;
        platform::PostMessage(&Frame(), kVehicleChosenMessage);
        CSectionsDialog* screen = WaitForScreen<CSectionsDialog>();
        if (!screen) return nullptr;
        ChooseRow(screen, CSectionsDialog::kCategoryList, category);
        ChooseRow(screen, CSectionsDialog::kSectionList, section);
        return screen;
    }

    // Returns void because the ASSERT macros require it. A failed ASSERT leaves only this function
    // and the caller carries on.
    static void ChooseRow(CSectionsDialog* screen, int list, const QString& text) {
        auto* widget = qobject_cast<QListWidget*>(FindControl(screen, list));
        const QList<QListWidgetItem*> found = widget->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        ClickRow(widget, widget->row(found.first()));
    }

    // Places count from 0, as in the button list. The result is null if the control is missing or
    // is not a button.
    static QAbstractButton* Place(const QWidget* screen, int k) {
        return qobject_cast<QAbstractButton*>(FindControl(screen, CLumenarButtons::kFirstControlId + k));
    }

    // Gives an empty text for a missing window and for a hidden one, so hiding the window resets
    // it between two clicks.
    QString Shown() const {
        platform::HelpWindow* window = app->HelpWindow();
        return window && window->isVisible() ? window->Browser()->toPlainText() : QString();
    }

    // The usage log's records of help buttons.
    static QStringList ButtonRecords() {
        // The log is read anew at each call and never emptied here, so the counts in a test add up
        // over its clicks.
        QFile file(platform::RealPath(QStringLiteral("C:\\ZOV\\WATCH.TXT")));
        QStringList records;
        if (!file.open(QIODevice::ReadOnly)) return records;
        for (const QByteArray& line : file.readAll().split('\n')) {
            // simplified() drops the line end and turns runs of blanks into one, so padding does
            // not matter to the comparisons.
            if (line.startsWith("\"05\"")) records << QString::fromLatin1(line).simplified();
        }
        return records;
    }

    // Paints one button at its unscaled size. The black ground makes images comparable: pixels
    // that are not painted are equal in both.
    static QImage Drawn(CLumenarButtons& buttons, int controlId, bool pressed) {
        QImage image(56, 40, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        buttons.DrawButton(painter, controlId, pressed);
        return image;
    }
};

TEST_F(LumenarButtonsOnScreen, SampleButtonsStandInTwoColumnsAndOpenTheirTopics) {
    CSectionsDialog* screen = ToSection(QStringLiteral("ENGINE"), QStringLiteral("ENGINE MECHANICAL"));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(WaitUntil([&] { return Place(screen, 0)->isVisible(); }));
    // HEADBOLT, TORQUE and ANGLE: two in the first row, one below; the other places stay hidden.
    const QRect first = Place(screen, 0)->geometry();
    const QRect second = Place(screen, 1)->geometry();
    const QRect third = Place(screen, 2)->geometry();
    EXPECT_TRUE(Place(screen, 1)->isVisible() && Place(screen, 2)->isVisible());
    for (int k = 3; k < CLumenarButtonList::kMaxButtons; ++k)
        EXPECT_FALSE(Place(screen, k)->isVisible()) << k;
    EXPECT_EQ(second.top(), first.top());
    EXPECT_GT(second.left(), first.right());
    EXPECT_EQ(third.left(), first.left());
    EXPECT_GT(third.top(), first.bottom());
    // Equality is allowed because the right column reaches one pixel over: in an area 632 wide its
    // last pixel is 577 + 56 - 1 = 632.
    EXPECT_LE(second.right(), screen->width());
    // The sides are rounded to whole pixels when scaled, so the ratio of 1.4 holds only
    // approximately.
    EXPECT_NEAR(double(first.width()) / first.height(), 56.0 / 40.0, 0.05);
    // The titles keep clear of the buttons.
    EXPECT_LT(screen->TitleList()->geometry().right(), first.left());

    QTest::mouseClick(Place(screen, 0), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([this] { return !Shown().isEmpty(); }));
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("Tightening sequence"))) << Shown().toStdString();
    ASSERT_EQ(ButtonRecords().size(), 1);
    // Most fields are given without their closing quote, so the match also holds when more text or
    // blanks follow the value.
    for (const char* field :
         {"\"1995\"", "\"HARLAN", "\"TELLUS 2.0L SEDAN", "\"ENGINE MECHANICAL", "\"HEADBOLT"})
        EXPECT_TRUE(ButtonRecords().first().contains(QLatin1String(field))) << field;
    // With the window still open, the next wait would be satisfied at once by the old topic.
    app->HelpWindow()->hide();

    QTest::mouseClick(Place(screen, 1), Qt::LeftButton);  // context 0: the index
    ASSERT_TRUE(WaitUntil([this] { return !Shown().isEmpty(); }));
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("Torque values (sample)"))) << Shown().toStdString();
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();

    // Another category puts the buttons away.
    ChooseRow(screen, CSectionsDialog::kCategoryList, QStringLiteral("FUEL & EMISSIONS"));
    EXPECT_FALSE(Place(screen, 0)->isVisible());
}

TEST_F(LumenarButtonsOnScreen, PressedPictureMovesDownRightAndADamagedPictureLeavesTheFrame) {
    ASSERT_TRUE(ToSection(QStringLiteral("ENGINE"), QStringLiteral("ENGINE MECHANICAL")));
    QWidget plain;  // unscaled
    // The buttons are built a second time on a bare widget, apart from the screen, so that they
    // can be drawn at a known size.
    CLumenarButtons intact(&plain, QStringLiteral("HARLAN"), QStringLiteral("ENGINE MECHANICAL"));
    ASSERT_TRUE(intact.IsEnabled());
    ASSERT_EQ(intact.ButtonList()->Items().size(), 3u);
    const QImage rest = Drawn(intact, 8000, false);
    const QImage pressed = Drawn(intact, 8000, true);
    // The pressed picture sits one pixel right and one down, so the part at (4, 4) is found again
    // at (5, 5). The 48 by 32 cut leaves out 4 pixels on each side, where the frames differ.
    EXPECT_EQ(rest.copy(4, 4, 48, 32), pressed.copy(5, 5, 48, 32));
    EXPECT_NE(rest, pressed);

    // The expected result for a picture that cannot be read: the normal frame of type 3 alone, in
    // the palette of the widget the buttons belong to.
    QImage frameOnly(56, 40, QImage::Format_RGB32);
    frameOnly.fill(Qt::black);
    {
        QPainter painter(&frameOnly);
        QString failure;
        DrawLumenarFrame(painter, *LoadLumenarFrame(LumenarFramePath(QStringLiteral("276")), &failure),
                         QRectF(0, 0, 56, 40), plain.palette());
    }
    // Proves that the intact picture does change the image. Without this the comparisons below
    // could pass with no picture ever drawn.
    ASSERT_NE(rest, frameOnly);
    const QString picture = platform::RealPath(QStringLiteral("C:\\ZOV\\HEADBOLT.BMP"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray good = file.readAll();
    // The first file has good headers but lacks its last 10 bytes; the second has nothing valid
    // after "BM".
    const QByteArray damaged[] = {good.left(good.size() - 10), QByteArray("BM") + QByteArray(60, '\xFF')};
    for (const QByteArray& bytes : damaged) {
        // The old content has to go first. The first damaged file is the intact one less its end,
        // so writing it over the old bytes would give the intact picture again.
        file.resize(0);
        file.seek(0);
        file.write(bytes);
        // The file stays open through the loop, so the bytes must be pushed out of its buffer
        // before the buttons read it.
        file.flush();
        // A new object for each file, so that no picture loaded earlier is drawn.
        CLumenarButtons buttons(&plain, QStringLiteral("HARLAN"), QStringLiteral("ENGINE MECHANICAL"));
        EXPECT_EQ(Drawn(buttons, 8000, false), frameOnly);
    }
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
}

TEST_F(LumenarButtonsOnScreen, HostileNamesNoContextAndNoProducts) {
    const QString ini = QStringLiteral("C:\\ZOV\\lumenar.ini");
    const QString section = QStringLiteral("HARLAN|FUEL SYSTEM");
    // The keys take the places in the order written, so this is place 0, NOHELP 1 and TORQUE 2.
    // Cut to eight characters, this name is "..\ZOV\L" and still leads out of the directory.
    Ini(ini, section, QStringLiteral("..\\ZOV\\LUMENAR"), QStringLiteral("1,0"));
    Ini(ini, section, QStringLiteral("NOHELP"), QStringLiteral("1,-1"));
    Ini(ini, section, QStringLiteral("TORQUE"), QStringLiteral("1,0"));
    CSectionsDialog* screen = ToSection(QStringLiteral("FUEL & EMISSIONS"), QStringLiteral("FUEL SYSTEM"));
    ASSERT_TRUE(screen);
    // Waits for the last of the three; the clicks below need all of them.
    ASSERT_TRUE(WaitUntil([&] { return Place(screen, 2)->isVisible(); }));

    // A name that leads out of its directory opens nothing, and says so.
    QTest::mouseClick(Place(screen, 0), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([] { return !BoxTexts().isEmpty(); }));
    EXPECT_EQ(BoxTexts(), QStringList({QStringLiteral("Unable to show help information")}));
    EXPECT_EQ(platform::MessageBoxScript::shown().last().caption, QStringLiteral("Varokin Help"));
    EXPECT_TRUE(Shown().isEmpty());

    // A negative context writes the record and opens nothing.
    QTest::mouseClick(Place(screen, 1), Qt::LeftButton);
    // Nothing is expected to happen, so there is no condition to wait for. The pause gives a
    // wrongly opened window or box time to appear.
    Settle(100);
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(BoxTexts().size(), 1);
    // The first click counts too: its record was written although its help did not open.
    ASSERT_EQ(ButtonRecords().size(), 2);
    EXPECT_TRUE(ButtonRecords().last().contains(QLatin1String("\"NOHELP")));

    // Without products, error 27 (no data product); no help.
    CDiscMediator* library = GetDiscLibrary();
    SetDiscLibrary(nullptr);
    QTest::mouseClick(Place(screen, 2), Qt::LeftButton);
    SetDiscLibrary(library);
    ASSERT_TRUE(WaitUntil([] { return BoxTexts().size() == 2; }));
    EXPECT_TRUE(BoxTexts().last().startsWith(QLatin1String("No data product")))
        << BoxTexts().last().toStdString();
    EXPECT_TRUE(Shown().isEmpty());
    // Three clicks, three records: the record does not depend on whether help can be shown.
    EXPECT_EQ(ButtonRecords().size(), 3);
}

}  // namespace
