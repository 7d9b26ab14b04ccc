// INI files: any bytes parse; an unedited document gives its bytes back unchanged, and an edit
// that the document accepts reads back.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/ini_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnsureApplication();
    const QByteArrayView bytes = fuzz::Bytes(data, size);
    platform::IniDocument document = platform::IniDocument::parse(bytes);
    if (document.bytes() != bytes) std::abort();
    for (const QString& section : document.sections())
        for (const QString& key : document.keys(section))
            (void)document.value(section, key);
    const QString section = QStringLiteral("Fuzz");
    const QString key = QStringLiteral("Key");
    if (document.setValue(section, key, QStringLiteral("value")) &&
        document.value(section, key) != QStringLiteral("value"))
        std::abort();
    document.removeSection(section);
    (void)document.bytes();
    return 0;
}
