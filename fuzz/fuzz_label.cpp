// Disc labels: any label file on a disc is read into a label, or refused, without a box left open.
#include <QDir>

#include "data/disc_label.h"
#include "data/disc_mediator.h"
#include "fuzz_support.h"
#include "platform/ini_file.h"
#include "platform/machine.h"
#include "platform/message_box.h"

namespace {

// Runs its body for the first input only; later inputs reuse the folder and the drive map.
void PrepareDisc() {
    static bool done = false;
    if (done) return;
    done = true;
    fuzz::EnsureApplication();
    QDir(fuzz::ScratchDir().path()).mkpath(QStringLiteral("d"));
    // Maps drive D to the scratch folder d made above and gives it the type cdrom. The file has to
    // be written before Machine::reload().
    const QByteArray machine = "[Drives]\r\nD=d\r\n[Drive Types]\r\nD=cdrom\r\n";
    fuzz::WriteScratch(QStringLiteral("machine.ini"), reinterpret_cast<const uint8_t*>(machine.data()),
                       size_t(machine.size()));
    platform::Machine::reload();
    platform::MessageBoxScript::begin();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PrepareDisc();
    fuzz::WriteScratch(QStringLiteral("d/QUENDRAL.TXT"), data, size);
    // Each input reuses the same path, so cached text of the previous one must go before the label
    // is read.
    platform::FlushProfileCache();
    CDiscMediator mediator;
    CDiscLabel label;
    (void)label.Read(QStringLiteral("D:\\"), nullptr, mediator);
    // One file is asked for discs 0, 1 and 2, each with a fresh info.
    for (int disc = 0; disc < 3; ++disc) {
        SilkScreenInfo info;
        (void)CDiscLabel::ReadSilkScreenInfo(QStringLiteral("D:\\QUENDRAL.TXT"), disc, info);
    }
    CDiscLabel basic;
    (void)basic.ReadBasic(QStringLiteral("D:\\"), mediator);
    return 0;
}
