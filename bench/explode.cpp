// Speed row "explode": expanding a few MB of article-like text, imploded by our implode (coded
// literals, 4096-byte window), against zlib inflating the same text as zlib deflated it.
#include <zlib.h>

#include <QByteArray>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "bench_util.h"
#include "platform/compression.h"

namespace {

constexpr int kTextBytes = 4 * 1024 * 1024;
// An odd count gives a true middle: MedianSeconds sorts the 15 times and takes index 7, the
// eighth.
constexpr int kRuns = 15;
// The limit is only printed in the row; the exit code does not depend on the ratio.
constexpr double kLimit = 2.0;

// Repair-manual prose: numbered steps, headings, part numbers and torque figures over a small vocabulary.
QByteArray ArticleText() {
    static const char* const words[] = {
        "remove",  "install",    "the",      "bolt",     "nut",       "bracket",  "cover",   "gasket",
        "seal",    "torque",     "to",       "Nm",       "inspect",   "replace",  "if",      "worn",
        "damaged", "engine",     "sensor",   "harness",  "connector", "and",      "check",   "for",
        "leaks",   "coolant",    "hose",     "clamp",    "valve",     "timing",   "belt",    "tensioner",
        "pulley",  "crankshaft", "position", "with",     "a",         "new",      "O-ring",  "apply",
        "sealant", "thread",     "locking",  "compound", "note:",     "caution:", "before",  "after",
        "left",    "right",      "front",    "rear",     "side",      "of",       "vehicle", "disconnect",
        "battery", "negative",   "cable",    "wait",     "minutes",   "lower",    "raise"};
    // The seed is fixed and the standard defines this generator's output, so each run of the
    // program measures the same text.
    std::mt19937 random(2024);
    QByteArray text;
    // The loop tests the size only between steps, so the last step can pass the target; the spare
    // bytes make room for it.
    text.reserve(kTextBytes + 256);
    int step = 1;
    while (text.size() < kTextBytes) {
        // About one step in twelve opens a new section, which restarts the numbering at 1.
        if (random() % 12 == 0) {
            text += "\r\nSECTION " + QByteArray::number(random() % 90 + 10) + " - ";
            for (int w = 0; w < 3; ++w)
                text += QByteArray(words[random() % std::size(words)]).toUpper() + ' ';
            text += "\r\n\r\n";
            step = 1;
        }
        text += QByteArray::number(step++) + ". ";
        int count = 6 + static_cast<int>(random() % 10);
        for (int w = 0; w < count; ++w) {
            text += words[random() % std::size(words)];
            text += ' ';
        }
        if (random() % 3 == 0) text += "(" + QByteArray::number(random() % 120 + 5) + " Nm) ";
        // The sum lies between 10000000 and 99999999, so a part number has eight digits.
        if (random() % 4 == 0) text += "Part No. " + QByteArray::number(10000000 + random() % 90000000) + ' ';
        text += "\r\n";
    }
    // Cuts the overshoot, perhaps in mid-word, to exactly 4,194,304 bytes.
    text.truncate(kTextBytes);
    return text;
}

}  // namespace

int main() {
    const QByteArray text = ArticleText();
    QByteArray imploded;
    if (platform::Implode(text, &imploded, {platform::LiteralMode::kCoded, platform::kImplodeWindowLarge}) !=
        platform::CompressionStatus::kOk)
        return 1;
    // compressBound covers the worst case. compress2 then replaces the capacity in deflatedSize
    // with the bytes really used, while the vector keeps its larger size; later code must
    // therefore pass deflatedSize, not deflated.size().
    uLongf deflatedSize = compressBound(text.size());
    std::vector<Bytef> deflated(deflatedSize);
    if (compress2(deflated.data(), &deflatedSize, reinterpret_cast<const Bytef*>(text.constData()),
                  text.size(), Z_DEFAULT_COMPRESSION) != Z_OK)
        return 1;

    // Both output buffers are allocated and filled with zeros before the timing, so neither side
    // pays for that.
    std::vector<char> ours(text.size());
    std::vector<Bytef> theirs(text.size());
    // One failure sticks: the && chains skip the work of later runs, and the program ends before
    // it prints a row from such times.
    bool same = true;
    double oursSeconds = bench::MedianSeconds(kRuns, [&] {
        // Both positions start at zero in each run, so every run expands the whole stream.
        qsizetype in = 0;
        int64_t out = 0;
        // Hands out at most `capacity` bytes, and 0 once the input is used up.
        auto read = [&](char* buffer, int64_t capacity) -> int64_t {
            int64_t n = std::min<int64_t>(capacity, imploded.size() - in);
            std::memcpy(buffer, imploded.constData() + in, n);
            in += n;
            return n;
        };
        // Refuses a piece that would pass the end of the buffer and copies none of it.
        auto write = [&](const char* data, int64_t n) {
            if (out + n > static_cast<int64_t>(ours.size())) return false;
            std::memcpy(ours.data() + out, data, n);
            out += n;
            return true;
        };
        same = same && platform::Explode(read, write, text.size()) == platform::CompressionStatus::kOk &&
               out == text.size();
    });
    double zlibSeconds = bench::MedianSeconds(kRuns, [&] {
        // uncompress takes the capacity in `size` and returns the length there, so it is set anew
        // for each run.
        uLongf size = theirs.size();
        same = same && uncompress(theirs.data(), &size, deflated.data(), deflatedSize) == Z_OK &&
               static_cast<qsizetype>(size) == text.size();
    });
    // Compared once, outside the timing. Each run overwrites the buffers, so these are the last
    // run's bytes; earlier runs are checked by status and length.
    same = same && std::memcmp(ours.data(), text.constData(), text.size()) == 0 &&
           std::memcmp(theirs.data(), text.constData(), text.size()) == 0;
    if (!same) {
        std::fprintf(stderr, "explode: the expanded bytes differ from the original\n");
        return 1;
    }
    // The sizes go to stderr, which leaves stdout to the row.
    std::fprintf(stderr, "explode: %lld bytes, imploded %lld, deflated %lu\n",
                 static_cast<long long>(text.size()), static_cast<long long>(imploded.size()),
                 static_cast<unsigned long>(deflatedSize));
    bench::PrintRow("explode", oursSeconds, zlibSeconds, kLimit);
    return 0;
}
