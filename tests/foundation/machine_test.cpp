/*
 * Checks how the workstation's settings are read from machine.ini and which defaults apply without
 * it. Machine::reload() reads the file anew and Machine::current() gives the result, so each test
 * first puts the file in the wanted state, then reloads, then asks. The last test covers the
 * choice of the home folder, which depends on environment variables alone and is tried with
 * temporary values.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/machine.h"
#include "test_support.h"

using platform::DriveType;
using platform::Machine;

namespace {

QString IniPath() {
    return testing_support::Home() + QStringLiteral("/machine.ini");
}

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnv {
public:
    // The old state is captured in the initialisers, before the body changes the variable. A null
    // value unsets the variable; an empty one that is not null sets it to empty.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~ScopedEnv() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    const char* name_;
    // Tells a variable that was set to empty from one that was not set, so that each comes back as
    // it was.
    bool had_;
    QByteArray old_;
};

}  // namespace

TEST(Machine, WithoutFileHasDriveCInHomeAndCreatesIt) {
    QFile::remove(IniPath());
    // The folder is deleted beforehand, so finding it later proves that Machine made it.
    QDir(testing_support::Home() + QStringLiteral("/c")).removeRecursively();
    Machine::reload();
    const Machine& machine = Machine::current();
    ASSERT_EQ(machine.drives().size(), 1);
    // Lookup accepts a lower-case letter, but the drive reports itself in upper case.
    const auto c = machine.drive(u'c');
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->letter, QChar(u'C'));
    EXPECT_EQ(c->root, QDir::cleanPath(testing_support::Home() + QStringLiteral("/c")));
    EXPECT_TRUE(QFileInfo(c->root).isDir());
    EXPECT_EQ(machine.windowsDirectory(), QStringLiteral("C:\\WINDOWS"));
    EXPECT_FALSE(machine.drive(u'D').has_value());
    EXPECT_TRUE(machine.portDevice(1).isEmpty());
}

TEST(Machine, ReadsDrivesTypesPortsAndOtherValues) {
    // The text starts with a UTF-8 byte order mark, which must not spoil the first line. Section
    // names and keys come in mixed case, and the drives are out of order.
    ASSERT_TRUE(testing_support::WriteFile(IniPath(),
                                           "\xef\xbb\xbf; workstation 3\r\n"
                                           "[drives]\r\n"
                                           "  e = /srv/share \r\n"
                                           "C=c\r\n"
                                           "d=disc\r\n"
                                           "CD=ignored\r\n"
                                           "1=ignored\r\n"
                                           "C=second\r\n"
                                           "[DRIVE TYPES]\r\n"
                                           "D=CDROM\r\n"
                                           "E=network\r\n"
                                           "[CD Devices]\r\n"
                                           "d=/dev/sr0\r\n"
                                           "[Windows]\r\n"
                                           "Directory=c:/Win/\r\n"
                                           "[Ports]\r\n"
                                           "com2=/dev/ttyUSB0\r\n"
                                           "COM5=/dev/ttyS4\r\n"
                                           "[Printers]\r\n"
                                           "PdfFolder=/tmp/pdf\r\n"
                                           "no section line\r\n"));
    Machine::reload();
    const Machine& machine = Machine::current();
    const QList<platform::DriveInfo> drives = machine.drives();
    // Six entries give three drives: CD and 1 are not single letters, and the second C loses to
    // the first. They come sorted by letter, not in file order.
    ASSERT_EQ(drives.size(), 3);
    EXPECT_EQ(drives[0].letter, QChar(u'C'));
    // A relative root such as c is taken from the home folder, while /srv/share is used as it
    // stands.
    EXPECT_EQ(drives[0].root, QDir::cleanPath(testing_support::Home() + QStringLiteral("/c")));
    // C has no entry under the drive types, so it counts as a fixed disk.
    EXPECT_EQ(drives[0].type, DriveType::Fixed);
    EXPECT_EQ(drives[1].letter, QChar(u'D'));
    EXPECT_EQ(drives[1].type, DriveType::CdRom);
    EXPECT_EQ(drives[1].device, QStringLiteral("/dev/sr0"));
    EXPECT_EQ(drives[2].root, QStringLiteral("/srv/share"));
    EXPECT_EQ(drives[2].type, DriveType::Network);
    // The setting c:/Win/ is normalised: upper-case drive letter, backslashes and no trailing
    // separator.
    EXPECT_EQ(machine.windowsDirectory(), QStringLiteral("C:\\Win"));
    EXPECT_EQ(machine.portDevice(2), QStringLiteral("/dev/ttyUSB0"));
    // COM5 has an entry in the file, yet the lookup gives nothing for port 5.
    EXPECT_TRUE(machine.portDevice(5).isEmpty());
    EXPECT_EQ(machine.value(QStringLiteral("printers"), QStringLiteral("pdffolder")),
              QStringLiteral("/tmp/pdf"));
    // The third argument comes back when the key is missing.
    EXPECT_EQ(machine.value(QStringLiteral("Printers"), QStringLiteral("Missing"), QStringLiteral("x")),
              QStringLiteral("x"));
    EXPECT_EQ(machine.machineIniPath(), IniPath());
}

TEST(Machine, DefaultHomeFollowsEnvironment) {
    {
        // The inner block ends this setting before the next one begins. The trailing slash is
        // dropped from the result.
        ScopedEnv home("ZOV_HOME", "/opt/zov-test/");
        EXPECT_EQ(platform::DefaultHome(), QStringLiteral("/opt/zov-test"));
    }
    // Keeps ZOV_HOME unset to the end of the test, so that the fallbacks below can show.
    ScopedEnv home("ZOV_HOME", QByteArray());
    {
        ScopedEnv data("XDG_DATA_HOME", "/var/data");
        EXPECT_EQ(platform::DefaultHome(), QStringLiteral("/var/data/zov"));
    }
    ScopedEnv data("XDG_DATA_HOME", QByteArray());
    // With neither variable set, the folder lies under the user's home in .local/share.
    EXPECT_EQ(platform::DefaultHome(), QDir::homePath() + QStringLiteral("/.local/share/zov"));
}
