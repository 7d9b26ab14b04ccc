// family-sibling: a stand-in for another program of the family. Installed under a product's file name
// (BRENMK1.EXE) it announces itself under that name, as the family's programs do, and each time it
// starts or is raised it takes the vehicle handed to it in [QBRXINIT] of its INI (BRENMK1.INI in the
// Windows directory) and hands one back through PICKLIST.INI as the user's choice there would:
//
//   [HandBack]  Title: the section it writes; Target: the program it tells (its Control key);
//               Year, Make, Model, Category, Section and their codes, as PICKLIST.INI holds them
//
// What it does goes, one line a step, into BRENMK1.LOG beside its INI. It ends by itself after a
// minute, or on a termination signal.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "platform/ini_file.h"
#include "platform/running_program.h"

namespace {

constexpr int kLifetimeMs = 60000;
const QString kHandOver = QStringLiteral("QBRXINIT");
const QString kHandBack = QStringLiteral("HandBack");
const QString kPickList = QStringLiteral("PICKLIST.INI");
constexpr const char* kHandBackKeys[] = {
    "Year",     "Make",     "Model",     "GenericModel",     "Category",     "Section",
    "YearCode", "MakeCode", "ModelCode", "GenericModelCode", "CategoryCode", "SectionCode"};

class Sibling {
public:
    explicit Sibling(const QString& base)
        : ini_(base + QStringLiteral(".INI")), log_(base + QStringLiteral(".LOG")) {}

    void Log(const QString& line) const {
        QFile file(platform::IniRealPath(log_));
        if (file.open(QIODevice::Append | QIODevice::Text)) file.write((line + u'\n').toUtf8());
    }

    void TakeHandOver() const {
        auto value = [this](const char* key) {
            return platform::GetProfileString(ini_, kHandOver, QString::fromLatin1(key), QString());
        };
        if (value("Control").compare(u"ON", Qt::CaseInsensitive) != 0) {
            Log(QStringLiteral("nothing handed over"));
            return;
        }
        const QString took =
            QStringLiteral("took YearCode=%1 MakeCode=%2 ModelCode=%3 Product=%4")
                .arg(value("YearCode"), value("MakeCode"), value("ModelCode"), value("Product"));
        // Taken first, then logged: whoever reads the log finds the hand-over switched off.
        platform::WriteProfileString(ini_, kHandOver, QStringLiteral("Control"), QStringLiteral("OFF"));
        Log(took);
        HandBack();
    }

private:
    void HandBack() const {
        const QString title = platform::GetProfileString(ini_, kHandBack, QStringLiteral("Title"), QString());
        const QString target =
            platform::GetProfileString(ini_, kHandBack, QStringLiteral("Target"), QString());
        if (title.isEmpty() || target.isEmpty()) return;
        for (const char* key : kHandBackKeys) {
            const QString name = QString::fromLatin1(key);
            platform::WriteProfileString(kPickList, title, name,
                                         platform::GetProfileString(ini_, kHandBack, name, QString()));
        }
        platform::WriteProfileString(kPickList, target, QStringLiteral("Control"), title);
        Log(QStringLiteral("handed back to ") + target);
    }

    QString ini_;
    QString log_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUpper();
    const Sibling sibling(QFileInfo(name).completeBaseName());
    platform::RunningProgram running(name);
    if (!running.isAnnounced()) {
        sibling.Log(QStringLiteral("another instance runs"));
        return 1;
    }
    sibling.Log(QStringLiteral("started %1").arg(QCoreApplication::applicationPid()));
    sibling.TakeHandOver();
    QObject::connect(&running, &platform::RunningProgram::raiseRequested, &app, [&sibling] {
        sibling.Log(QStringLiteral("raised"));
        sibling.TakeHandOver();
    });
    QTimer::singleShot(kLifetimeMs, &app, &QCoreApplication::quit);
    return QCoreApplication::exec();
}
