// The product resource library as built: every string the programs ask it for, and the resolution
// libraries and product keys that its strings name.
#include <gtest/gtest.h>

#include <QDir>

#include "platform/dos_path.h"
#include "platform/machine.h"
#include "platform/string_table.h"
#include "test_support.h"

namespace {

using platform::ResourceLibrary;

constexpr unsigned kProductKeyCount = 61602;
constexpr unsigned kFirstProductKey = 61603;
constexpr unsigned kFirstResolutionLibrary = 61400;
constexpr unsigned kResolutionLibraryCount = 5;

// Drive B is the build's bin folder, where the libraries are made.
class ProductLibrary : public testing::Test {
protected:
    void SetUp() override {
        const QString home = testing_support::Home();
        ASSERT_TRUE(testing_support::WriteFile(home + QStringLiteral("/machine.ini"),
                                               QByteArray("[Drives]\r\nC=c\r\nB=") + ZOV_BIN_DIR + "\r\n"));
        platform::Machine::reload();
        library = ResourceLibrary::Load(QStringLiteral("B:\\RVKRES.DLL"), &error);
        ASSERT_TRUE(library) << "load error " << error;
    }

    QString Text(unsigned id) const { return library->string(id).value_or(QString()); }

    int error = -1;
    std::unique_ptr<ResourceLibrary> library;
};

TEST_F(ProductLibrary, HoldsEveryStringTheProgramsAskFor) {
    for (unsigned id : {2u,     57344u, 57345u, 59143u, 59144u, 61375u, 61376u, 61377u, 61400u, 61401u,
                        61402u, 61403u, 61404u, 61406u, 61407u, 61408u, 61409u, 61410u, 61411u, 61602u}) {
        EXPECT_FALSE(Text(id).trimmed().isEmpty()) << id;
    }
    // The record manager takes the first four characters of the client identifier.
    EXPECT_GE(Text(61407).size(), 4);
    // File names that the profile calls find in the Windows directory.
    for (unsigned id : {61375u, 61377u})
        EXPECT_TRUE(platform::IsPlainFileName(Text(id))) << Text(id).toStdString();
    bool isNumber = false;
    Text(61411).toInt(&isNumber);
    EXPECT_TRUE(isNumber);
}

TEST_F(ProductLibrary, NamesResolutionLibrariesThatLoad) {
    QStringList names;
    for (unsigned n = 0; n < kResolutionLibraryCount; ++n) {
        const QString name = Text(kFirstResolutionLibrary + n);
        ASSERT_TRUE(platform::IsPlainFileName(name)) << name.toStdString();
        EXPECT_FALSE(names.contains(name, Qt::CaseInsensitive)) << name.toStdString();
        names << name;
        int loadError = -1;
        EXPECT_TRUE(ResourceLibrary::Load(QStringLiteral("B:\\") + name, &loadError))
            << name.toStdString() << " load error " << loadError;
    }
}

TEST_F(ProductLibrary, CountsItsProductKeys) {
    bool isNumber = false;
    const int count = Text(kProductKeyCount).toInt(&isNumber);
    ASSERT_TRUE(isNumber);
    ASSERT_GT(count, 0);
    QStringList keys;
    for (int n = 0; n < count; ++n)
        keys << Text(kFirstProductKey + unsigned(n));
    EXPECT_FALSE(keys.contains(QString()));
    EXPECT_TRUE(keys.contains(QStringLiteral("VYD")));
    EXPECT_TRUE(keys.contains(QStringLiteral("KOBUL")));
    EXPECT_FALSE(library->string(kFirstProductKey + unsigned(count)));
}

}  // namespace
