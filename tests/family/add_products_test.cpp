// Add Products on the installed sample set: the drive search lists what the definition files allow,
// follows a link in a circle only once, stops at 100 products and on Cancel, and Install fills the
// three slots of ZOV.INI once each.
#include <QListWidget>
#include <QTimer>

#include "frame_road_fixture.h"
#include "shell/add_products_dlg.h"
#include "shell/product_search_dlg.h"

namespace {

// The tests share these helpers: Definition and Lines put the input on the C: drive, Install works
// the dialog's list as a user would, and Listed and Zov read the outcome back from the list and
// from ZOV.INI. Definitions must be written before OnSearch, which reads them from disk.
class AddProductsTest : public FrameRoadTest {
protected:
    // A definition file from its lines, each ended by CR LF unless cut is set for the last.
    void Definition(const QString& directory, const QStringList& lines, bool cutLast = false) const {
        // The place of the file is independent of the PATH= line inside it, so a test can make the
        // two disagree.
        const QString real = cRoot + u'/' + directory;
        QDir().mkpath(real);
        QByteArray text = lines.join(QStringLiteral("\r\n")).toLatin1();
        if (!cutLast) text += "\r\n";
        QFile file(real + QStringLiteral("/EXESDEF.FLE"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Gives the five lines of a definition in a fixed order with DESCRIPTION last, so cutting the
    // last line cuts the description. An empty description still leaves its key in the file, with
    // only a blank after it.
    static QStringList Lines(const char* media, const char* path, const char* group, const char* description,
                             const char* fileName = "TOOL.EXE") {
        return {QStringLiteral("PATH= ") + QLatin1String(path),
                QStringLiteral("MEDIA= ") + QLatin1String(media),
                QStringLiteral("FILENAME= ") + QLatin1String(fileName),
                QStringLiteral("GROUP= ") + QLatin1String(group),
                QStringLiteral("DESCRIPTION= ") + QLatin1String(description)};
    }

    static QStringList Listed(const CAddProductsDlg& dialog) {
        QStringList texts;
        for (int row = 0; row < dialog.ProductList()->count(); ++row)
            texts << dialog.ProductList()->item(row)->text();
        return texts;
    }

    static QString Zov(const char* section, const char* key) {
        // Without the flush the read could be answered from cached values rather than from the
        // file. The empty default makes a missing key read as an empty string, which the tests use
        // to show that nothing was written.
        platform::FlushProfileCache();
        return platform::GetProfileString(QString::fromLatin1(kZovIni), QString::fromLatin1(section),
                                          QString::fromLatin1(key), QString());
    }

    static void Install(CAddProductsDlg& dialog, const QString& startingWith) {
        for (int row = 0; row < dialog.ProductList()->count(); ++row) {
            QListWidgetItem* item = dialog.ProductList()->item(row);
            // A prefix is enough because the row goes on with the directory, as in "Tool ONE
            // [c:\tools\one]". The first match is installed and the loop left.
            if (!item->text().startsWith(startingWith)) continue;
            dialog.ProductList()->setCurrentItem(item);
            item->setSelected(true);
            dialog.OnInstall();
            return;
        }
        ADD_FAILURE() << "not listed: " << startingWith.toStdString();
    }
};

TEST_F(AddProductsTest, TheSearchListsOnlyWholeDefinitionsThatStayInTheirDirectories) {
    // The medium decides how PATH is read: DISK takes it as it stands, CD puts CDTOOL on the CD
    // drive as E:\CDTOOL, and PROGRAM puts ADDON under the program directory as C:\ZOV\ADDON.
    Definition("TOOLS/DISK", Lines("DISK", "C:\\TOOLS\\DISK", "Disk Tool", "A tool from a disk"));
    Definition("TOOLS/CD", Lines("CD", "CDTOOL", "CD Tool", "A tool from the CD"));
    Definition("ZOV/ADDON", Lines("PROGRAM", "ADDON", "Addon", "An addon beside the program"));
    // Same PATH as the addon above, but this file lies in TOOLS\ELSEWHERE and not in C:\ZOV\ADDON,
    // so it is not listed.
    Definition("TOOLS/ELSEWHERE", Lines("PROGRAM", "ADDON", "Stray", "A program outside its place"));
    Definition("TOOLS/NODESC", Lines("DISK", "C:\\X", "No Description", ""));
    Definition("TOOLS/NOGROUP",
               QStringList{"PATH= C:\\X", "MEDIA= DISK", "FILENAME= X.EXE", "DESCRIPTION= no group"});
    // All five keys are there; only the CR LF after the description is missing, and that alone
    // keeps it off the list.
    Definition("TOOLS/CUT", Lines("DISK", "C:\\X", "Cut", "Cut short"), true);
    Definition("TOOLS/ESCAPE", Lines("DISK", "C:\\X", "Escape", "Leaves its directory", "..\\..\\EVIL.EXE"));
    Definition("TOOLS/MEDIA", Lines("TAPE", "C:\\X", "Tape", "An unknown medium"));
    // A link back up the tree: the search must end and list the disk tool once.
    ASSERT_TRUE(QFile::link(cRoot + QStringLiteral("/TOOLS"), cRoot + QStringLiteral("/TOOLS/DISK/LOOP")));

    CAddProductsDlg dialog(&Frame());
    dialog.show();
    ASSERT_FALSE(dialog.ProductList()->isEnabled());
    // Without floppy drives the first drive listed is a hard drive, and it is chosen.
    ASSERT_TRUE(dialog.DriveList()->item(0)->isSelected());
    dialog.OnSearch();
    // OnSearch returns only when the search is over, so the list can be read at once.
    const QStringList listed = Listed(dialog);
    // The brackets hold the directory where the definition was found, not the program's: the CD
    // tool shows c:\tools\cd although it runs from E:\CDTOOL.
    EXPECT_EQ(listed,
              (QStringList{"A tool from a disk [c:\\tools\\disk]", "A tool from the CD [c:\\tools\\cd]",
                           "An addon beside the program [c:\\zov\\addon]"}))
        << listed.join(u'|').toStdString();
    EXPECT_TRUE(dialog.ProductList()->isEnabled());
    EXPECT_EQ(dialog.ProductCount(), 3);
    EXPECT_FALSE(dialog.SearchDialog()) << "the search box outlived its search";

    QStringList programs;
    for (const ExternalProductEntry& product : dialog.Products())
        programs << product.productName + u'=' + product.programPath;
    // Sorted so that the check does not depend on the order in which products are kept.
    programs.sort();
    EXPECT_EQ(programs, (QStringList{"Addon=C:\\ZOV\\ADDON\\TOOL.EXE", "CD Tool=E:\\CDTOOL\\TOOL.EXE",
                                     "Disk Tool=C:\\TOOLS\\DISK\\TOOL.EXE"}))
        << programs.join(u'|').toStdString();
    // Rejected definitions are passed over without a message.
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
}

TEST_F(AddProductsTest, InstallFillsThreeSlotsOnceEach) {
    for (const char* name : {"ONE", "TWO", "THREE", "FOUR"}) {
        const QString group = QStringLiteral("Tool ") + QLatin1String(name);
        // The temporary byte arrays behind both constData() calls live until this whole statement
        // ends, and Lines has copied them into strings by then.
        Definition(
            QStringLiteral("TOOLS/") + QLatin1String(name),
            Lines("DISK", "C:\\T", group.toLatin1().constData(), ("Tool " + QByteArray(name)).constData()));
    }
    CAddProductsDlg dialog(&Frame());
    dialog.show();
    dialog.OnSearch();
    ASSERT_EQ(dialog.ProductList()->count(), 4);

    Install(dialog, QStringLiteral("Tool ONE"));
    // An install writes two entries: the program's full path under the group name, and the group
    // name under the next free slot, Product1 to Product3.
    EXPECT_EQ(Zov("External Products", "Tool ONE"), u"C:\\T\\TOOL.EXE");
    EXPECT_EQ(Zov("ExternalProductNames", "Product1"), u"Tool ONE");
    Install(dialog, QStringLiteral("Tool ONE"));
    EXPECT_TRUE(BoxTexts().join(u'|').contains(u"This extension is already installed."))
        << BoxTexts().join(u'|').toStdString();
    // The repeated install must not use up a slot, or Tool THREE would find none left.
    EXPECT_TRUE(Zov("ExternalProductNames", "Product2").isEmpty());

    Install(dialog, QStringLiteral("Tool TWO"));
    Install(dialog, QStringLiteral("Tool THREE"));
    EXPECT_EQ(Zov("ExternalProductNames", "Product3"), u"Tool THREE");
    Install(dialog, QStringLiteral("Tool FOUR"));
    EXPECT_TRUE(BoxTexts().join(u'|').contains(u"No more available slots for 3rd party products."))
        << BoxTexts().join(u'|').toStdString();
    // A refused install leaves no path entry behind either.
    EXPECT_TRUE(Zov("External Products", "Tool FOUR").isEmpty());
}

TEST_F(AddProductsTest, AtMostAHundredProductsAndCancelEndsTheSearch) {
    // Three more than the limit of 100. The directories D000 to D102 are all that tells these
    // definitions apart, so equal groups and descriptions are not merged.
    constexpr int kDefinitions = 103;
    for (int n = 0; n < kDefinitions; ++n)
        Definition(QStringLiteral("MANY/D%1").arg(n, 3, 10, QChar(u'0')),
                   Lines("DISK", "C:\\M", "Many", "Many"));
    CAddProductsDlg dialog(&Frame());
    dialog.show();
    dialog.OnSearch();
    EXPECT_EQ(dialog.ProductList()->count(), CAddProductsDlg::kProductLimit);

    // Cancel as soon as the search box takes events: nothing more is searched.
    QTimer::singleShot(0, &dialog, [&dialog] {
        // Queued before OnSearch because that call does not return until the search ends; the
        // timer fires when events are handled during it. If no search box were open, nothing would
        // be cancelled and the count below would not be 0.
        if (dialog.SearchDialog()) dialog.SearchDialog()->reject();
    });
    dialog.OnSearch();
    // Zero also shows that a new search drops the 100 rows of the previous one.
    EXPECT_EQ(dialog.ProductList()->count(), 0);
}

TEST(DefinitionValue, NeedsItsKeyAtALineStartAndItsLineEnd) {
    // "PATH= " also occurs inside the XPATH line, one character in, so a plain text search would
    // return "wrong". GROUP has no blank after its equals sign, and DESCRIPTION has no line end.
    const QByteArray text = "XPATH= wrong\r\nPATH= C:\\A\r\nGROUP=Tight\r\nDESCRIPTION= cut";
    EXPECT_EQ(CAddProductsDlg::DefinitionValue(text, "PATH"), QStringLiteral("C:\\A"));
    EXPECT_EQ(CAddProductsDlg::DefinitionValue(text, "GROUP"), QStringLiteral("Tight"));
    EXPECT_FALSE(CAddProductsDlg::DefinitionValue(text, "DESCRIPTION")) << "a line cut short counts";
    EXPECT_FALSE(CAddProductsDlg::DefinitionValue(text, "MEDIA"));
}

}  // namespace
