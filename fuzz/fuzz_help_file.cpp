// Help files: any bytes give the index page, a topic, "no such topic" or "another format", and a
// page that is shown holds only text of the file.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/help_file.h"

namespace {

void WriteSeedsWhenAsked() {
    const QString seeds = qEnvironmentVariable("ZOV_FUZZ_SEEDS");
    if (seeds.isEmpty()) return;
    QDir().mkpath(seeds);
    QFile file(seeds + QStringLiteral("/help"));
    if (file.open(QIODevice::WriteOnly))
        file.write(
            "ZOVHELP\r\n# Brakes\r\nSee the topics.\r\n@topic 25\r\n## Bleeding the brakes\r\n"
            "Open the **bleed** screw.\r\n@topic 26\r\n## Pads\r\n[link](other.hlp) ![x](a.png)\r\n");
    std::exit(0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsWhenAsked();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (int context : {0, 1, 25, 26, 32767, 32768, -1}) {
        const platform::HelpPage page = platform::HelpPageFromText(bytes, context);
        if (page.status != platform::HelpFileStatus::Shown && !page.markdown.isEmpty()) std::abort();
        if (page.markdown.size() > bytes.size()) std::abort();
    }
    return 0;
}
