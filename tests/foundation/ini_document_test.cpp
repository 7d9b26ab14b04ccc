/*
 * Pins down how an INI document is parsed, looked up, edited and turned back into bytes. Each test
 * parses a byte string or starts from an empty document, calls the edits or lookups, and compares
 * bytes() or value() with exact results. The thread through them is that an edit touches only the
 * lines it must, so comments, unknown lines, spacing and line ends come through unchanged. Lookups
 * ignore case and surrounding spaces, and the first match wins.
 */
#include <gtest/gtest.h>

#include "platform/ini_document.h"

using platform::IniDocument;

namespace {

// Comments, blank lines, unknown lines, odd spacing and mixed case: all of it must survive edits.
const QByteArray kFixture =
    "; settings of the viewer\r\n"
    "\r\n"
    "[Article Text]\r\n"
    "FontName = Arial\r\n"
    "this line means nothing\r\n"
    "FontHeight=14\r\n"
    "\r\n"
    "\r\n"
    "[Watch]\r\n"
    ";MaxRecords=10\r\n"
    "MaxRecords=3400\r\n";

}  // namespace

TEST(IniDocument, UntouchedDocumentGivesBackItsBytes) {
    // The inputs mix LF and CR LF, end in a lone CR or in no line end, are empty, or hold bytes
    // above 127. A parser that normalised line ends or re-encoded text would fail on one of them.
    for (const QByteArray& bytes : {kFixture, QByteArray("a\nb\r\n\n[x]\ny=1"), QByteArray("[s]\r\nk=v\r"),
                                    QByteArray(), QByteArray("\xE9\x80\x81=\"\"\r\n[\xFF]")}) {
        EXPECT_EQ(IniDocument::parse(bytes).bytes(), bytes);
    }
}

TEST(IniDocument, EditsChangeOnlyTheirLines) {
    IniDocument document = IniDocument::parse(kFixture);
    // Only the text after the equals sign is replaced: the key keeps its spelling FontName and the
    // spaces around the sign.
    EXPECT_TRUE(document.setValue("article text", "fontname", "Times New Roman"));
    // A new key goes after the last line of its section that is not blank, so the two blank lines
    // still separate it from [Watch].
    EXPECT_TRUE(document.setValue("ARTICLE TEXT", "TitleFont", "Courier"));
    // A section that does not exist yet is added at the end, with one blank line before it.
    EXPECT_TRUE(document.setValue("Colours", "Back", "0"));
    // False means nothing changed, since the value is already 3400. The line ;MaxRecords=10 is a
    // comment and is not taken for the key.
    EXPECT_FALSE(document.setValue("Watch", "maxrecords", "3400"));
    EXPECT_EQ(document.bytes(),
              "; settings of the viewer\r\n"
              "\r\n"
              "[Article Text]\r\n"
              "FontName = Times New Roman\r\n"
              "this line means nothing\r\n"
              "FontHeight=14\r\n"
              "TitleFont=Courier\r\n"
              "\r\n"
              "\r\n"
              "[Watch]\r\n"
              ";MaxRecords=10\r\n"
              "MaxRecords=3400\r\n"
              "\r\n"
              "[Colours]\r\n"
              "Back=0\r\n");
}

TEST(IniDocument, LfOnlyFileKeepsItsLinesAndGetsCrLfOnNewOnes) {
    IniDocument document = IniDocument::parse("[A]\nx=1\n\n[B]\ny=2");
    EXPECT_EQ(document.value("a", "x"), "1");
    EXPECT_EQ(document.value("b", "y"), "2");
    // The last line y=2 has no line end, so it must get one first, or the new key would run on as
    // y=2z=3.
    EXPECT_TRUE(document.setValue("B", "z", "3"));
    EXPECT_TRUE(document.setValue("A", "w", "4"));
    EXPECT_EQ(document.bytes(), "[A]\nx=1\nw=4\r\n\n[B]\ny=2\r\nz=3\r\n");

    // A new section after a last line without a line end, and into an empty document.
    IniDocument last = IniDocument::parse("[A]\r\nx=1");
    EXPECT_TRUE(last.setValue("B", "y", "2"));
    EXPECT_EQ(last.bytes(), "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    IniDocument empty;
    // With nothing before it, the first section gets no blank line in front.
    EXPECT_TRUE(empty.setValue("S", "k", "v"));
    EXPECT_EQ(empty.bytes(), "[S]\r\nk=v\r\n");
}

TEST(IniDocument, LooksUpCaseBlindTrimmedAndFirstWins) {
    // [Other has no closing bracket, so it opens no section and the keys after it still belong to
    // Paths. The second [paths] is a duplicate, and its keys stay out of sight.
    const IniDocument document = IniDocument::parse(
        "orphan=outside any section\r\n"
        "  [ Paths ]  \r\n"
        "  Host Path  =  C:\\ZOV  \r\n"
        "Quoted=\"  kept inside  \"\r\n"
        "Single='x'\r\n"
        "Half=\"open\r\n"
        "Twice=\"\"x\"\"\r\n"
        "Empty=\r\n"
        "NoEquals\r\n"
        "[Other\r\n"
        "Still=in Paths\r\n"
        "host path=second\r\n"
        "[paths]\r\n"
        "Later=hidden by the first section\r\n");
    struct Case {
        const char* section;
        const char* key;
        // nullopt means there is no such key, which differs from a key with an empty value: Empty=
        // gives "", NoEquals gives nullopt.
        std::optional<QString> expected;
    };
    // One matching pair of quotes is taken off, and only one: ""x"" gives "x" with its quotes,
    // while the unpaired quote of "open stays.
    const Case cases[] = {
        {"PATHS", "HOST PATH", "C:\\ZOV"},
        {"paths", "quoted", "  kept inside  "},
        {"Paths", "Single", "x"},
        {"Paths", "Half", "\"open"},
        {"Paths", "Twice", "\"x\""},
        {"Paths", "Empty", ""},
        {"Paths", "NoEquals", std::nullopt},
        {"Paths", "Later", std::nullopt},
        {"Paths", "Still", "in Paths"},
        {"Paths", "orphan", std::nullopt},
        {"Missing", "Host Path", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(document.value(c.section, c.key), c.expected) << c.section << c.key;
    EXPECT_EQ(document.sections(), QStringList({"Paths"}));
    // Keys come in file order with their own spelling. The second host path is not listed again.
    EXPECT_EQ(document.keys("PATHS"),
              QStringList({"Host Path", "Quoted", "Single", "Half", "Twice", "Empty", "Still"}));
}

TEST(IniDocument, ValuesComeBackAsWritten) {
    IniDocument document;
    // Trimming would eat the padding and unquoting would eat the outer quotes, so such values must
    // be written in a form that parsing undoes. The last one has characters outside ASCII that
    // code page 1252 can hold.
    for (const QString& value : {QString("  padded  "), QString("\"quoted\""), QString("'single'"),
                                 QString("\""), QString("a = b ; c"), QString("caf\u00E9 \u20AC")}) {
        document.setValue("S", "k", value);
        EXPECT_EQ(IniDocument::parse(document.bytes()).value("S", "k"), value);
    }
}

TEST(IniDocument, RemovesKeysAndSectionsWithTheirDuplicates) {
    IniDocument document = IniDocument::parse(
        "[A]\r\n"
        "x=1\r\n"
        "; about x\r\n"
        "X=2\r\n"
        "y=3\r\n"
        "[B]\r\n"
        "x=4\r\n"
        "[a]\r\n"
        "z=5\r\n");
    // Both x=1 and X=2 go, because removing only the first would bring the second one into force.
    // The comment between them stays, and so does x in [B].
    EXPECT_TRUE(document.removeKey("a", "X"));
    EXPECT_FALSE(document.removeKey("A", "x"));
    EXPECT_FALSE(document.removeKey("None", "x"));
    EXPECT_EQ(document.value("B", "x"), "4");
    EXPECT_EQ(document.bytes(), "[A]\r\n; about x\r\ny=3\r\n[B]\r\nx=4\r\n[a]\r\nz=5\r\n");
    // Both [A] and [a] are removed with all their lines, for the same reason as duplicate keys.
    EXPECT_TRUE(document.removeSection("A"));
    EXPECT_FALSE(document.removeSection("A"));
    EXPECT_EQ(document.bytes(), "[B]\r\nx=4\r\n");
    EXPECT_EQ(document.sections(), QStringList({"B"}));
}

TEST(IniDocument, RefusesNamesAndValuesThatWouldChangeTheFile) {
    EXPECT_TRUE(IniDocument::isValidSection(" Article Text "));
    EXPECT_TRUE(IniDocument::isValidKey("Font Name"));
    EXPECT_TRUE(IniDocument::isValidValue(""));
    // A closing bracket would end the header early, and a line break would split it. A name of
    // spaces is empty once trimmed.
    for (const char* section : {"", "  ", "a]b", "a\nb", "a\rb"})
        EXPECT_FALSE(IniDocument::isValidSection(section));
    // Each of these would be read back as something else: a=b as key a, [a as a header, ;a as a
    // comment.
    for (const char* key : {"", "a=b", "[a", ";a", "a\r\nb"})
        EXPECT_FALSE(IniDocument::isValidKey(key)) << key;
    EXPECT_FALSE(IniDocument::isValidKey(QString("\u03A9")));  // no place in code page 1252
    // The part after the line break would become a section header of its own.
    EXPECT_FALSE(IniDocument::isValidValue("line\r\n[Injected]"));
}
