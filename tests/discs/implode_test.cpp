/*
 * Packs and unpacks byte arrays through platform::Implode and platform::Explode and checks
 * contents, sizes and status codes. The helpers build inputs from fixed seeds, so a failing case
 * can be repeated exactly. The first tests use the whole-array calls over each literal mode and
 * window. The last two drive the callback form, where a reader returns the bytes it supplied, 0 at
 * the end or -1 on failure, and a writer returns false to stop the work.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <random>
#include <vector>

#include "platform/compression.h"

using platform::CompressionStatus;
using platform::ImplodeOptions;
using platform::LiteralMode;

namespace {

// 2^40 bytes, far above the largest output here, so the size limit given to Explode never decides
// a result.
constexpr int64_t kNoLimit = int64_t{1} << 40;

// The same size and seed give the same bytes on every platform, because the standard fixes the
// mt19937 sequence. Each byte is the low eight bits of one draw.
QByteArray RandomBytes(int size, unsigned seed) {
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

QByteArray AllByteValues() {
    QByteArray bytes;
    // The counter is an int because an eight-bit char could never reach 256 and the loop would not
    // end.
    for (int c = 0; c < 256; ++c)
        bytes.append(static_cast<char>(c));
    return bytes;
}

QByteArray ArticleText(int lines) {
    static const char* const words[] = {"remove",  "the",  "bolt",    "torque", "to",     "Nm",  "cover",
                                        "inspect", "seal", "replace", "engine", "sensor", "and", "check"};
    std::mt19937 random(3);
    QByteArray text;
    for (int line = 0; line < lines; ++line) {
        text += QByteArray::number(line % 40 + 1) + ". ";
        for (int w = 0; w < 9; ++w)
            text += QByteArray(words[random() % std::size(words)]) + ' ';
        text += "\r\n";
    }
    return text;
}

// Two literal modes times three windows, six combinations in all.
std::vector<ImplodeOptions> AllOptions() {
    std::vector<ImplodeOptions> all;
    for (LiteralMode mode : {LiteralMode::kPlain, LiteralMode::kCoded})
        for (int window :
             {platform::kImplodeWindowSmall, platform::kImplodeWindowMedium, platform::kImplodeWindowLarge})
            all.push_back({mode, window});
    return all;
}

// A run of `length` bytes after a different one: the copy of its tail is exactly `length` - 1 long.
QByteArray RunOf(int length) {
    return "#" + QByteArray(length, 'a');
}

// A random block, then `gap` other bytes, then the block again: its copy reaches back block + gap.
QByteArray Repeat(int block, int gap) {
    // The two seeds must differ. With equal seeds the gap would begin with the block's own bytes
    // and offer a nearer copy than block + gap.
    QByteArray first = RandomBytes(block, 11);
    return first + RandomBytes(gap, 12) + first;
}

}  // namespace

TEST(Implode, RoundTripsEveryInputInEveryMode) {
    struct Input {
        const char* what;
        QByteArray bytes;
    };
    std::vector<Input> inputs = {
        {"empty", {}},
        {"one byte", "Z"},
        {"every byte value", AllByteValues()},
        {"random", RandomBytes(50000, 1)},
        {"text", ArticleText(2000)},
        {"long run", QByteArray(100000, '\0')},
    };
    // The longest copy is 518 bytes. A run of 519 leaves a tail of exactly 518, 520 leaves one
    // byte more, 1037 leaves 1036 = 2 x 518, and 1038 again one more. A run of 2 leaves a single
    // byte, too short for a copy.
    for (int length : {2, 3, 4, 518, 519, 520, 1037, 1038})
        inputs.push_back({"run", RunOf(length)});
    for (int window : {1024, 2048, 4096}) {
        // The distance is 600 + (window - 600) = window, the farthest allowed; the next input
        // reaches one byte farther.
        inputs.push_back({"copy at the window's end", Repeat(600, window - 600)});
        inputs.push_back({"copy just beyond the window", Repeat(600, window - 599)});
        // Two-byte copies have a shorter reach than longer ones: the distances here are 2 + 254 =
        // 256 and 2 + 255 = 257.
        inputs.push_back({"short copy at its limit", Repeat(2, 254) + Repeat(2, 255)});
    }

    for (const ImplodeOptions& options : AllOptions()) {
        for (const Input& input : inputs) {
            SCOPED_TRACE(testing::Message()
                         << input.what << " (" << input.bytes.size() << " bytes), window " << options.window
                         << ", coded " << (options.literals == LiteralMode::kCoded));
            QByteArray packed;
            ASSERT_EQ(platform::Implode(input.bytes, &packed, options), CompressionStatus::kOk);
            // Even empty input yields a header, and the check must come before packed[0] is read.
            ASSERT_GE(packed.size(), 2);
            EXPECT_EQ(packed[0], options.literals == LiteralMode::kCoded ? 1 : 0);
            QByteArray unpacked;
            ASSERT_EQ(platform::Explode(packed, &unpacked, kNoLimit), CompressionStatus::kOk);
            EXPECT_EQ(unpacked, input.bytes);
        }
    }
}

TEST(Implode, FindsCopiesAsFarAsTheWindowAllows) {
    for (const ImplodeOptions& options : AllOptions()) {
        SCOPED_TRACE(options.window);
        QByteArray atEnd, beyond;
        platform::Implode(Repeat(600, options.window - 600), &atEnd, options);
        // Random bytes do not shrink, so losing the copy costs at least about 600 bytes. The
        // margin of 500 leaves room for the copies that the other result needs.
        platform::Implode(Repeat(600, options.window - 599), &beyond, options);
        // The second block costs a few bytes when it can be copied, and its full size when it cannot.
        EXPECT_LT(atEnd.size(), beyond.size() - 500);
    }
    QByteArray run;
    // 100000 / 518 is about 193 copies, so a limit of 1000 bytes allows roughly five bytes for
    // each.
    platform::Implode(QByteArray(100000, 'a'), &run, {});
    EXPECT_LT(run.size(), 100000 / 100);  // copies of the longest length
}

TEST(Implode, TextShrinksWellEnoughForTheDiscs) {
    QByteArray text = ArticleText(4000);
    QByteArray coded, plain;
    platform::Implode(text, &coded, {LiteralMode::kCoded, platform::kImplodeWindowLarge});
    platform::Implode(text, &plain, {LiteralMode::kPlain, platform::kImplodeWindowSmall});
    // The multiplication has to come first: 35 / 100 alone is 0 in integer arithmetic.
    EXPECT_LT(coded.size(), text.size() * 35 / 100);
    EXPECT_LT(plain.size(), text.size() * 45 / 100);
}

TEST(Implode, RefusesAWindowThatDoesNotExist) {
    // Filled beforehand, so that the last check proves a refused call clears the output.
    QByteArray out = "stale";
    EXPECT_EQ(platform::Implode(QByteArray("abc"), &out, {LiteralMode::kCoded, 3000}),
              CompressionStatus::kBadOptions);
    EXPECT_TRUE(out.isEmpty());
}

TEST(Compression, SmallReadsAndWritesGiveTheSameBytes) {
    const QByteArray text = ArticleText(3000) + RandomBytes(20000, 5) + ArticleText(500);
    QByteArray whole;
    ASSERT_EQ(platform::Implode(text, &whole, {}), CompressionStatus::kOk);

    // Pieces of 1 to 7 bytes each way, in both directions.
    auto trickle = [](const QByteArray& source, qsizetype* offset, unsigned* turn) {
        // The source is held by reference and the counters by pointer, so all three must outlive
        // the reader.
        return [&source, offset, turn](char* buffer, int64_t capacity) -> int64_t {
            // The turn sets the piece size: turns 0 to 6 give 1 to 7 bytes, turn 7 gives 1 again.
            // Once the source is used up n is 0, which tells the caller that the input has ended.
            int64_t n = std::min<int64_t>({capacity, source.size() - *offset, int64_t{*turn % 7 + 1}});
            ++*turn;
            std::memcpy(buffer, source.constData() + *offset, n);
            *offset += n;
            return n;
        };
    };
    auto collect = [](QByteArray* sink, int* calls) {
        return [sink, calls](const char* data, int64_t n) {
            sink->append(data, n);
            ++*calls;
            return true;
        };
    };
    qsizetype offset = 0;
    unsigned turn = 0;
    QByteArray packed;
    int packedWrites = 0;
    ASSERT_EQ(platform::Implode(trickle(text, &offset, &turn), collect(&packed, &packedWrites), {}),
              CompressionStatus::kOk);
    // The packed bytes must not depend on how the input was cut up.
    EXPECT_EQ(packed, whole);

    // The second reader starts at the front of its own source. The turn counter may run on, since
    // it only shifts the piece sizes.
    offset = 0;
    QByteArray unpacked;
    int unpackedWrites = 0;
    ASSERT_EQ(
        platform::Explode(trickle(whole, &offset, &turn), collect(&unpacked, &unpackedWrites), kNoLimit),
        CompressionStatus::kOk);
    EXPECT_EQ(unpacked, text);
    EXPECT_GT(unpackedWrites, 1);  // the output went out in pieces, not held whole
}

TEST(Compression, CallbackFailuresSurface) {
    const QByteArray text = ArticleText(3000);
    QByteArray packed;
    platform::Implode(text, &packed, {});
    auto failingRead = [](char*, int64_t) -> int64_t { return -1; };
    auto discard = [](const char*, int64_t) { return true; };
    EXPECT_EQ(platform::Explode(failingRead, discard, kNoLimit), CompressionStatus::kReadFailed);
    EXPECT_EQ(platform::Implode(failingRead, discard, {}), CompressionStatus::kReadFailed);

    // A sink that takes a little and then fails, as a full disk does.
    for (bool exploding : {true, false}) {
        SCOPED_TRACE(exploding);
        const QByteArray& source = exploding ? packed : text;
        qsizetype offset = 0;
        auto read = [&](char* buffer, int64_t capacity) -> int64_t {
            int64_t n = std::min<int64_t>(capacity, source.size() - offset);
            std::memcpy(buffer, source.constData() + offset, n);
            offset += n;
            return n;
        };
        int64_t taken = 0;
        // The total includes the write being refused: a first write of 4096 bytes fails at once,
        // while writes of 400 fail at the third, with 1200. Both directions must therefore produce
        // at least 1000 bytes, or the failure would never occur.
        auto fillsUp = [&](const char*, int64_t n) { return (taken += n) < 1000; };
        CompressionStatus status =
            exploding ? platform::Explode(read, fillsUp, kNoLimit) : platform::Implode(read, fillsUp, {});
        EXPECT_EQ(status, CompressionStatus::kWriteFailed);
    }
}
