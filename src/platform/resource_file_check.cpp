/*
 * Reads the header of a binary Qt resource image into a Layout, then walks its node tree from node
 * 0 with an explicit stack. A popped node has its name checked, then either its children are
 * claimed and pushed or its payload is checked. One BinaryReader serves the walk and both helpers,
 * so each of them starts with a seek. The first mismatch ends the walk with false.
 */
#include "platform/resource_file_check.h"

#include <vector>

#include "platform/binary_reader.h"

namespace platform {

namespace {

constexpr uint32_t kFirstVersion = 1;
constexpr uint32_t kLastVersion = 3;
constexpr qsizetype kNodeSizeV1 = 14;
constexpr qsizetype kNodeSizeV2 = 22;  // adds the last-modified time
constexpr uint16_t kFlagCompressed = 0x01;
constexpr uint16_t kFlagDirectory = 0x02;
constexpr uint16_t kFlagCompressedZstd = 0x04;  // our libraries are built with zlib only
constexpr uint32_t kMaxUncompressedSize = 64u << 20;

struct Layout {
    qsizetype tree = 0;
    qsizetype payloads = 0;
    qsizetype names = 0;
    qsizetype nodeSize = 0;
    qsizetype nodeCount = 0;
};

// A name is a 16-bit length, a 4-byte hash and two bytes per UTF-16 unit: a length of 5 needs 14
// more bytes.
bool NameIsInside(BinaryReader& reader, const Layout& layout, uint32_t nameOffset) {
    if (!reader.seek(layout.names + qsizetype(nameOffset))) return false;
    const uint16_t length = reader.u16be();
    return reader.skip(4) && reader.skip(2 * qsizetype(length));
}

bool PayloadIsInside(BinaryReader& reader, const Layout& layout, uint32_t dataOffset, uint16_t flags) {
    if (!reader.seek(layout.payloads + qsizetype(dataOffset))) return false;
    const uint32_t size = reader.u32be();
    if (!reader.ok() || (flags & kFlagCompressedZstd)) return false;
    if ((flags & kFlagCompressed) && size >= 4) {
        BinaryReader expected(reader.bytes(4));
        if (expected.u32be() > kMaxUncompressedSize) return false;
        // The stored size counts the 4-byte uncompressed length already read, so a size of 10
        // leaves 6 bytes.
        return reader.skip(qsizetype(size) - 4);
    }
    return reader.skip(size);
}

}  // namespace

bool IsWellFormedResourceFile(QByteArrayView data) {
    BinaryReader reader(data);
    if (reader.bytes(4) != QByteArrayView("qres")) return false;
    const uint32_t version = reader.u32be();
    Layout layout;
    layout.tree = reader.u32be();
    layout.payloads = reader.u32be();
    layout.names = reader.u32be();
    if (!reader.ok() || version < kFirstVersion || version > kLastVersion) return false;
    if (layout.tree >= data.size() || layout.payloads >= data.size() || layout.names >= data.size())
        return false;
    layout.nodeSize = version >= 2 ? kNodeSizeV2 : kNodeSizeV1;
    // Rounded down: 100 bytes with the tree at 20 give 5 version 1 nodes, and the last 10 bytes
    // hold none.
    layout.nodeCount = (data.size() - layout.tree) / layout.nodeSize;

    if (layout.nodeCount == 0) return false;
    // A node may be the child of one directory only, so the walk ends after nodeCount steps.
    std::vector<bool> claimed(static_cast<size_t>(layout.nodeCount), false);
    claimed[0] = true;
    std::vector<qsizetype> pending = {0};
    while (!pending.empty()) {
        const qsizetype node = pending.back();
        pending.pop_back();
        reader.seek(layout.tree + node * layout.nodeSize);
        // All four fields are read before the name and payload checks, because those move the same
        // reader.
        const uint32_t nameOffset = reader.u32be();
        const uint16_t flags = reader.u16be();
        const uint32_t countOrLocale = reader.u32be();
        const uint32_t childOrData = reader.u32be();
        if (!reader.ok()) return false;
        // The root's name offset is ignored; a root that is not a directory is refused below.
        if (node != 0 && !NameIsInside(reader, layout, nameOffset)) return false;
        if (flags & kFlagDirectory) {
            // Children follow their parent in one run of nodes.
            if (countOrLocale > 0 &&
                (childOrData <= node || qsizetype(childOrData) + countOrLocale > layout.nodeCount))
                return false;
            for (qsizetype child = childOrData; child < qsizetype(childOrData) + countOrLocale; ++child) {
                if (claimed[child]) return false;
                claimed[child] = true;
                pending.push_back(child);
            }
        } else if (node == 0 || !PayloadIsInside(reader, layout, childOrData, flags)) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
