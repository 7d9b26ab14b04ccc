// Bulletin references of PROM comments, kept or dropped by their division's make prefix.
#include <gtest/gtest.h>

#include "lookup_fixture.h"
#include "screens/prom/bulletin_references.h"

namespace {

class BulletinReferencesTest : public lookup_test::LookupTest {
protected:
    void SetUp() override {
        LookupTest::SetUp();
        put(QStringLiteral("HOST/DAVUVIR.INI"),
            "[Division to Prefix]\r\nHARLAN=H\r\nVOSTOK=V\r\n[Makes to Prefix]\r\nHARLAN=H\r\n");
        platform::FlushProfileCache();
    }
    static QString Filter(const QString& prefix, const QString& line) {
        QString filtered;
        FilterBulletinReferences(prefix, line, filtered);
        return filtered;
    }
};

TEST_F(BulletinReferencesTest, ReferencesOfOtherMakesAreDropped) {
    const struct {
        const char* prefix;
        const char* line;
        const char* filtered;
    } cases[] = {
        {"H", "NO REFERENCE HERE", "NO REFERENCE HERE"},
        {"H", "S/B 95-02-02(HARLAN) AND S/B 95-02-01", "S/B 95-02-02(HARLAN) AND S/B 95-02-01"},
        {"V", "S/B 95-02-02(HARLAN) AND S/B 95-02-01", " AND S/B 95-02-01"},
        // No prefix for the make: only references of unmapped divisions, and those without, stay.
        {"", "S/B 1(HARLAN) S/B 2(OTHER) S/B 3", " S/B 2(OTHER) S/B 3"},
        // An unclosed division runs to the end of the line.
        {"H", "SEE S/B 96-01-01(VOSTOK", "SEE "},
        {"H", "SEE S/B 96-01-01(HARLAN", "SEE S/B 96-01-01(HARLAN"},
        {"H", "ENDS WITH S/B ", "ENDS WITH S/B "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Filter(c.prefix, c.line), c.filtered);
    }
    EXPECT_TRUE(HasBulletinReference(" S/B 95-02-01"));
    EXPECT_FALSE(HasBulletinReference("S/B95-02-01 s/b 1"));
}

TEST_F(BulletinReferencesTest, NumbersOfBothLinesInOrder) {
    QStringList numbers{"stale"};
    CollectBulletinNumbers({"S/B 95-02-01 AND S/B 95-02-02(HARLAN)", "S/B " + QString(30, 'X'), "S/B 3"},
                           numbers);
    EXPECT_EQ(numbers, (QStringList{"95-02-01", "95-02-02(HARLAN)", QString(23, 'X')}));
}

}  // namespace
