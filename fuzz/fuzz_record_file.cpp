// Disc record files: the page-format reader checks the whole file before it hands out a record.
#include "fuzz_support.h"
#include "platform/record_page_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int16_t status = 0;
    auto file = platform::RecordPageFile::FromBytes(fuzz::Bytes(data, size), &status);
    if (!file) return 0;
    const auto& records = file->records();
    const int keys = int(file->layout().keys.size());
    for (int index = 0; index < int(records.size()); ++index) {
        if (file->indexOfPosition(records[size_t(index)].position) != index) __builtin_trap();
        for (int key = 0; key < keys; ++key)
            (void)file->links(index, key);
    }
    for (int key = 0; key < keys; ++key)
        (void)file->distinctValues(key);
    return 0;
}
