// Help files: any bytes give the index page, a topic, "no such topic" or "another format", and a
// page that is shown holds only text of the file.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (int context : {0, 1, 25, 26, 32767, 32768, -1}) {
        const platform::HelpPage page = platform::HelpPageFromText(bytes, context);
        if (page.status != platform::HelpFileStatus::Shown && !page.markdown.isEmpty()) std::abort();
        if (page.markdown.size() > bytes.size()) std::abort();
    }
    return 0;
}
