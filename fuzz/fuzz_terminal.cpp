// The scan tool's painted screens: any text is read item by item to its end, and every item read
// consumes at least one character.
#include <cstdlib>

#include "fuzz_support.h"
#include "scantool/terminal_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArrayView text = fuzz::Bytes(data, size);
    while (!text.isEmpty()) {
        scantool::SensorScreenItem item;
        const qsizetype used = scantool::ParseScreenItem(text, item);
        if (used < 0 || used > text.size()) std::abort();
        text = text.sliced(used == 0 ? 1 : used);
    }
    int column = 0;
    int row = 0;
    (void)scantool::ParseCursorPosition(fuzz::Bytes(data, size), column, row);
    return 0;
}
