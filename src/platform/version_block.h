// The version resource as bytes, built at compile time, so that a program can carry its own
// (ZOV_EMBED_VERSION_BLOCK) and MakeVersionResource gives the same bytes at run time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

constexpr uint32_t kVersionSignature = 0xFEEF04BD;

namespace version_block {

// Room for the largest block BuildVersionBlock makes; the block's first word is its real length.
constexpr size_t kCapacity = 256;
using Bytes = std::array<unsigned char, kCapacity>;

constexpr size_t Align4(size_t n) {
    return (n + 3) & ~size_t(3);
}

struct Writer {
    Bytes bytes{};
    size_t pos = 0;
    constexpr void u16(size_t at, uint32_t v) {
        bytes[at] = static_cast<unsigned char>(v & 0xFF);
        bytes[at + 1] = static_cast<unsigned char>((v >> 8) & 0xFF);
    }
    constexpr void put16(uint32_t v) {
        u16(pos, v);
        pos += 2;
    }
    constexpr void put32(uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    }
    constexpr void wide(std::string_view text) {
        for (char c : text)
            put16(static_cast<unsigned char>(c));
        put16(0);
    }
    constexpr void align() { pos = Align4(pos); }
    // Starts a block (length patched by end()); returns where it begins.
    constexpr size_t begin(uint32_t valueLength, uint32_t type, std::string_view key) {
        size_t start = pos;
        put16(0);
        put16(valueLength);
        put16(type);
        wide(key);
        align();
        return start;
    }
    constexpr void end(size_t start) { u16(start, static_cast<uint32_t>(pos - start)); }
};

// The decimal text of the four numbers joined by points, in a fixed buffer.
struct VersionText {
    std::array<char, 24> chars{};
    size_t size = 0;
    constexpr void number(uint32_t v) {
        char digits[5] = {};
        size_t n = 0;
        do {
            digits[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0);
        while (n > 0)
            chars[size++] = digits[--n];
    }
    constexpr std::string_view view() const { return {chars.data(), size}; }
};

// A version resource: the fixed block, then StringFileInfo\040904E4\FileVersion.
constexpr Bytes Build(uint16_t major, uint16_t minor, uint16_t build, uint16_t revision) {
    VersionText text;
    const uint16_t parts[4] = {major, minor, build, revision};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) text.chars[text.size++] = '.';
        text.number(parts[i]);
    }
    const uint32_t ms = uint32_t(major) << 16 | minor;
    const uint32_t ls = uint32_t(build) << 16 | revision;
    constexpr uint32_t kFixedSize = 52;
    constexpr uint32_t kStructVersion = 0x00010000;
    constexpr uint32_t kTypeApplication = 1;
    constexpr uint32_t kOsWindows32 = 4;
    constexpr uint32_t kFlagsMask = 0x3F;

    Writer w;
    size_t root = w.begin(kFixedSize, 0, "VS_VERSION_INFO");
    for (uint32_t field : {kVersionSignature, kStructVersion, ms, ls, ms, ls, kFlagsMask, 0u, kOsWindows32,
                           kTypeApplication, 0u, 0u, 0u})
        w.put32(field);
    size_t fileInfo = w.begin(0, 1, "StringFileInfo");
    size_t table = w.begin(0, 1, "040904E4");
    size_t string = w.begin(static_cast<uint32_t>(text.size + 1), 1, "FileVersion");
    w.wide(text.view());
    w.end(string);
    w.end(table);
    w.end(fileInfo);
    w.end(root);
    return w.bytes;
}

}  // namespace version_block

}  // namespace platform

// Embeds the version resource of the project version in the program that expands it (once, in a
// source file of the executable itself, so the linker keeps it).
#define ZOV_EMBED_VERSION_BLOCK()                                                                        \
    [[gnu::used]] alignas(4) static constexpr ::platform::version_block::Bytes zovEmbeddedVersionBlock = \
        ::platform::version_block::Build(ZOV_VERSION_MAJOR, ZOV_VERSION_MINOR, ZOV_VERSION_PATCH, 0)
