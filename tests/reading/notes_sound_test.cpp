// Notes with recorded sound, through a sound server of the test's own (a null sink and a sine
// source): a recording saved with its note, then read and played by another program run, the
// recording limit, the numbering of further sounds, and text notes where there is no audio device.
// Two program runs on one host directory see each other's notes.
//
// What needs a sound server, or a second program, runs in a child run of this test program (the
// audio system is set up once per process); the child cases skip themselves in a plain run.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QProcess>
#include <QTemporaryDir>

#include "notes_fixture.h"
#include "platform/wave_file.h"

namespace {

const char* const kChildVariable = "ZOV_NOTES_CHILD";
const char* const kPeerHomeVariable = "ZOV_NOTES_PEER_HOME";
constexpr int kServerStartMs = 10000;
constexpr int kChildTimeoutMs = 90000;

// pulseaudio on a private runtime directory; killed by its pid when the object goes.
class SoundServer {
public:
    bool Start() {
        if (!runtime_.isValid()) return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime_.path());
        environment.insert("HOME", runtime_.path());
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start("pulseaudio", {"-n", "--exit-idle-time=-1", "--daemonize=no", "-L",
                                      "module-native-protocol-unix auth-anonymous=1", "-L",
                                      "module-null-sink", "-L", "module-sine-source"});
        if (!process_.waitForStarted()) return false;
        const QString socket = runtime_.path() + "/pulse/native";
        if (!testing_support::WaitUntil([&] { return QFile::exists(socket); }, kServerStartMs)) return false;
        // Record from the sine source, so that a recording holds sound.
        QProcess pactl;
        environment.insert("PULSE_SERVER", Server());
        pactl.setProcessEnvironment(environment);
        pactl.start("pactl", {"set-default-source", "sine_input"});
        return pactl.waitForFinished() && pactl.exitCode() == 0;
    }
    ~SoundServer() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished();
    }
    QString Server() const { return "unix:" + runtime_.path() + "/pulse/native"; }
    QString Runtime() const { return runtime_.path(); }

private:
    QTemporaryDir runtime_;
    QProcess process_;
};

// Runs the cases of the filter in a child run with the environment added; true when they passed.
bool RunChild(const QString& filter, const QMap<QString, QString>& variables) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildVariable, "1");
    for (auto it = variables.begin(); it != variables.end(); ++it)
        environment.insert(it.key(), it.value());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filter});
    const bool finished = child.waitForFinished(kChildTimeoutMs);
    if (!finished) child.kill();
    const QByteArray output = child.readAll();
    const bool passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                        output.contains("[  PASSED  ] 1 test");
    if (!passed) ADD_FAILURE() << output.toStdString();
    return passed;
}

// The notes fixture in a child run: on the parent's drive C when the parent names its folder, with a
// workstation directory of its own as a second workstation has.
class NotesChild : public NotesFixture {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty(kChildVariable)) GTEST_SKIP() << "runs as a child of another case";
        NotesFixture::SetUp();
        const QString peer = qEnvironmentVariable(kPeerHomeVariable);
        if (peer.isEmpty()) return;
        home = peer;
        ASSERT_TRUE(testing_support::WriteFile(testing_support::Home() + "/machine.ini",
                                               "[Drives]\r\nC=" + peer.toLocal8Bit() + "/c\r\n"));
        platform::Machine::reload();
        platform::FlushProfileCache();
        QDir().mkpath(peer + "/c/WORK2");
        SetWorkstationDirectory("C:\\WORK2");
    }
    void OpenShared() {
        SetTitles({"Notes"});
        Open(0, "Notes", 20);
    }
};

class NotesSoundTest : public NotesFixture {
protected:
    QMap<QString, QString> With(const SoundServer& server) const {
        return {{"PULSE_SERVER", server.Server()},
                {"XDG_RUNTIME_DIR", server.Runtime()},
                {kPeerHomeVariable, home}};
    }
};

TEST_F(NotesSoundTest, ARecordedNoteIsPlayedAfterARestart) {
    OpenArticle();
    SoundServer server;
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(RunChild("NotesChild.RecordsANote", With(server)));
    const QByteArray record = Stored(kNoteLine);
    EXPECT_EQ(record.mid(13, 12), "ART00000.000");
    const auto wave = platform::LoadWaveFile(home + "/c/HOST/ART00000.000");
    ASSERT_TRUE(wave.has_value());
    EXPECT_GT(wave->samples.size(), 0);
    EXPECT_NE(wave->samples.count('\0'), wave->samples.size()) << "the recording is silence";
    ASSERT_TRUE(RunChild("NotesChild.PlaysTheRecordedNote", With(server)));
}

TEST_F(NotesChild, RecordsANote) {
    OpenShared();
    Annotate(kNoteLine, [](CAnnotationDlg& dialog) {
        ASSERT_TRUE(Button(dialog, 3)->isEnabled());
        EXPECT_FALSE(Button(dialog, 134)->isEnabled());  // nothing to play yet
        EXPECT_EQ(dialog.SoundName(), "ART00000.000");
        Button(dialog, 3)->click();
        ASSERT_TRUE(dialog.IsRecording()) << Boxes().join(u'|').toStdString();
        EXPECT_EQ(Button(dialog, 3)->text(), "Stop");
        EXPECT_FALSE(Button(dialog, 1)->isEnabled());
        testing_support::WaitUntil([] { return false; }, 1200);
        Button(dialog, 3)->click();
        EXPECT_FALSE(dialog.IsRecording());
        EXPECT_EQ(Button(dialog, 3)->text(), "&Record");
        EXPECT_EQ(Text(dialog)->toPlainText(), "<Sound Annotation>");
        ASSERT_TRUE(Button(dialog, 134)->isEnabled());
        Button(dialog, 134)->click();  // the recording, before it is saved
        Write(dialog, "Listen to the pump");
    });
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join(u'|').toStdString();
    EXPECT_EQ(Stored(kNoteLine).mid(32), "Listen to the pump");

    // A recording limit ends the recording by itself; a further sound takes the next number.
    ASSERT_TRUE(
        testing_support::WriteFile(home + "/c/HOST/ZOV.INI", "[Annotation]\r\nAnnotationTimeMS=400\r\n"));
    platform::FlushProfileCache();
    Annotate(kNoteLine + 1, [](CAnnotationDlg& dialog) {
        EXPECT_EQ(dialog.TimeLimitMs(), 400);
        EXPECT_EQ(dialog.SoundName(), "ART00000.001");
        Button(dialog, 3)->click();
        EXPECT_TRUE(testing_support::WaitUntil([&] { return !dialog.IsRecording(); }, 8000));
        // Meanwhile another workstation has saved a sound under that name: it is never replaced.
        ASSERT_TRUE(testing_support::WriteFile(
            QDir(qEnvironmentVariable(kPeerHomeVariable)).filePath("c/HOST/ART00000.001"), "theirs"));
        Button(dialog, 1)->click();
    });
    EXPECT_EQ(Stored(kNoteLine + 1).mid(13, 12), "ART00000.002");
    EXPECT_EQ(testing_support::ReadFile(home + "/c/HOST/ART00000.001"), "theirs");
    EXPECT_TRUE(platform::LoadWaveFile(home + "/c/HOST/ART00000.002").has_value());
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join(u'|').toStdString();

    // Recording a note's sound again writes a new file and removes the earlier one once the note
    // names the new one.
    Annotate(kNoteLine + 1, [](CAnnotationDlg& dialog) {
        EXPECT_EQ(dialog.SoundName(), "ART00000.002");
        Button(dialog, 3)->click();
        EXPECT_TRUE(testing_support::WaitUntil([&] { return !dialog.IsRecording(); }, 8000));
        Button(dialog, 1)->click();
    });
    EXPECT_EQ(Stored(kNoteLine + 1).mid(13, 12), "ART00000.003");
    EXPECT_TRUE(platform::LoadWaveFile(home + "/c/HOST/ART00000.003").has_value());
    EXPECT_FALSE(QFile::exists(home + "/c/HOST/ART00000.002"));
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join(u'|').toStdString();
}

TEST_F(NotesChild, PlaysTheRecordedNote) {
    OpenShared();
    EXPECT_EQ(IconOf(kNoteLine), kLocalNote);
    Annotate(kNoteLine, [](CAnnotationDlg& dialog) {
        EXPECT_EQ(Text(dialog)->toPlainText(), "Listen to the pump");
        ASSERT_TRUE(Button(dialog, 134)->isEnabled());
        Button(dialog, 134)->click();
        EXPECT_TRUE(Button(dialog, 1)->isEnabled());
        dialog.reject();
    });
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join(u'|').toStdString();
}

TEST_F(NotesSoundTest, WithoutAnAudioDeviceTextNotesWork) {
    OpenArticle();
    EXPECT_EQ(IconOf(kNoteLine), 0);
    ASSERT_TRUE(RunChild("NotesChild.WritesATextNote",
                         {{"PULSE_SERVER", "unix:/nonexistent/native"}, {kPeerHomeVariable, home}}));
    // The other program's note shows here when the user comes back to the article.
    QFocusEvent focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(view.get(), &focus);
    EXPECT_EQ(IconOf(kNoteLine), kLocalNote);
    // The other program's note, and this one's answer to it, seen there in turn.
    Annotate(kNoteLine, [](CAnnotationDlg& dialog) {
        EXPECT_EQ(Text(dialog)->toPlainText(), "Written elsewhere");
        Write(dialog, "Answered here");
    });
    ASSERT_TRUE(RunChild("NotesChild.SeesTheAnswer", {{kPeerHomeVariable, home}}));
}

TEST_F(NotesChild, WritesATextNote) {
    OpenShared();
    Annotate(kNoteLine, [](CAnnotationDlg& dialog) {
        EXPECT_FALSE(Button(dialog, 3)->isEnabled());
        EXPECT_FALSE(Button(dialog, 134)->isEnabled());
        Write(dialog, "Written elsewhere");
    });
    EXPECT_EQ(IconOf(kNoteLine), kLocalNote);
}

TEST_F(NotesChild, SeesTheAnswer) {
    OpenShared();
    EXPECT_EQ(IconOf(kNoteLine), kLocalNote);
    EXPECT_EQ(Stored(kNoteLine).mid(32), "Answered here");
}

}  // namespace
