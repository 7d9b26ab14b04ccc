// Snapshot files: a damaged file is refused with its code, before anything is taken for it.
#include <cstdlib>

#include "fuzz_support.h"
#include "scantool/scan_tool_snapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnsureApplication();
    const QString path = fuzz::WriteScratch(QStringLiteral("fuzz.snp"), data, size);
    std::unique_ptr<scantool::ScanToolSnapshot> snapshot;
    const int result = scantool::ReadSnapshotFile(path, snapshot);
    if ((result == 0) != bool(snapshot)) std::abort();
    if (snapshot) {
        for (int number = snapshot->firstFrame; number < snapshot->firstFrame + snapshot->frameCount();
             ++number)
            (void)snapshot->frame(number);
        // What was read writes back and reads again the same.
        const QString copy = fuzz::WriteScratch(QStringLiteral("copy.snp"), nullptr, 0);
        if (scantool::WriteSnapshotFile(copy, *snapshot) != 0) std::abort();
        std::unique_ptr<scantool::ScanToolSnapshot> again;
        if (scantool::ReadSnapshotFile(copy, again) != 0 || again->frameCount() != snapshot->frameCount())
            std::abort();
    }
    return 0;
}
