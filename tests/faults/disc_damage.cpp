/*
 * Chooses files and rewrites them damaged, with each choice drawn from one generator started from
 * the seed. DamageableFiles sorts paths into kinds, DamageAtRandom draws a kind, a file and a sort
 * of damage, and Apply alters the bytes and fills in the place and length that DescribeDamage
 * prints. The draws depend on the order of the lists and on the file sizes, so a seed repeats its
 * damage only over the same files in their earlier state.
 */
#include "disc_damage.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <iterator>
#include <random>

namespace faults {

namespace {

// A run of a damage: up to a sixteenth of the file, and at least one byte.
qint64 RunLength(std::mt19937& random, qint64 size) {
    // Below 16 bytes size / 16 is 0, and the inner max keeps the upper bound from falling under
    // the lower one.
    return std::uniform_int_distribution<qint64>(1, std::max<qint64>(1, size / 16))(random);
}

// A start that keeps the whole run inside size: for 100 bytes and a run of 8 it is 0 to 92.
qint64 Offset(std::mt19937& random, qint64 size, qint64 length) {
    return std::uniform_int_distribution<qint64>(0, std::max<qint64>(0, size - length))(random);
}

// Needs at least one byte, since a cut draws from 0 to size - 1; DamageAtRandom skips empty files
// before calling.
void Apply(QByteArray& bytes, Damage& damage, std::mt19937& random) {
    const qint64 size = bytes.size();
    switch (damage.kind) {
        case DamageKind::kFlip:
            damage.length = std::min<qint64>(size, std::uniform_int_distribution<qint64>(1, 8)(random));
            damage.at = Offset(random, size, damage.length);
            // Exactly one bit of each byte is turned over, so no byte of the run keeps its value.
            for (qint64 i = 0; i < damage.length; ++i)
                bytes[damage.at + i] = char(bytes[damage.at + i] ^ (1 << (random() % 8)));
            break;
        case DamageKind::kCut:
            damage.at = std::uniform_int_distribution<qint64>(0, size - 1)(random);
            damage.length = size - damage.at;
            bytes.truncate(damage.at);
            break;
        case DamageKind::kZero:
            damage.length = RunLength(random, size);
            damage.at = Offset(random, size, damage.length);
            std::fill(bytes.begin() + damage.at, bytes.begin() + damage.at + damage.length, '\0');
            break;
        case DamageKind::kSwap: {
            damage.length = std::min<qint64>(RunLength(random, size), size / 2);
            // Only a one-byte file gets here, as its half is 0. It is cut instead, and the kind is
            // changed so that the description tells what was done.
            if (damage.length == 0) {
                damage.kind = DamageKind::kCut;
                Apply(bytes, damage, random);
                return;
            }
            damage.at = Offset(random, size / 2, damage.length);
            // One run lies in each half, so they cannot overlap: with 101 bytes and a length of 6,
            // at is 0 to 44 and other is 50 to 95.
            damage.other = size / 2 + Offset(random, size - size / 2, damage.length);
            const QByteArray first = bytes.mid(damage.at, damage.length);
            bytes.replace(damage.at, damage.length, bytes.mid(damage.other, damage.length));
            bytes.replace(damage.other, damage.length, first);
            break;
        }
    }
}

}  // namespace

QString DescribeDamage(const Damage& damage) {
    // Indexed by the value of DamageKind, so the names must stay in the order of its enumerators.
    static const char* const kNames[] = {"flip", "cut", "zero", "swap"};
    QString text = QStringLiteral("%1 %2 at %3 length %4")
                       .arg(QLatin1String(kNames[int(damage.kind)]), damage.file)
                       .arg(damage.at)
                       .arg(damage.length);
    if (damage.kind == DamageKind::kSwap) text += QStringLiteral(" with %1").arg(damage.other);
    return text;
}

std::vector<QStringList> DamageableFiles(const QStringList& folders) {
    const auto pattern = [](const char* text) {
        return QRegularExpression(QLatin1String(text), QRegularExpression::CaseInsensitiveOption);
    };
    const QRegularExpression kinds[] = {pattern(R"(\.IDX$)"), pattern(R"(\.DAT$)"), pattern(R"(\.VY[2Z]$)"),
                                        pattern(R"(\.VY4$)"), pattern(R"(^QUENDRAL\.TXT$)")};
    constexpr int kKinds = int(std::size(kinds)) + 1;
    constexpr int kPromKind = kKinds - 1;
    std::vector<QStringList> files(kKinds);
    const auto sort = [&](const QFileInfo& info) {
        // Decided by the folder directly above the file and before the name, so an .IDX file in
        // PROM counts as a PROM file only.
        if (info.dir().dirName().compare(QStringLiteral("PROM"), Qt::CaseInsensitive) == 0) {
            files[kPromKind] << info.filePath();
            return;
        }
        for (int kind = 0; kind < kPromKind; ++kind)
            if (kinds[kind].match(info.fileName()).hasMatch()) files[size_t(kind)] << info.filePath();
    };
    for (const QString& folder : folders) {
        if (QFileInfo(folder).isFile()) sort(QFileInfo(folder));
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            sort(QFileInfo(it.next()));
    }
    // The iterator promises no order, and a seed picks files by their position.
    for (QStringList& list : files)
        list.sort();
    // An empty list would make DamageAtRandom take a remainder by zero.
    std::erase_if(files, [](const QStringList& list) { return list.isEmpty(); });
    return files;
}

std::vector<Damage> DamageAtRandom(const std::vector<QStringList>& kinds, uint32_t seed, int count) {
    std::vector<Damage> done;
    if (kinds.empty()) return done;
    std::mt19937 random(seed);
    for (int i = 0; i < count; ++i) {
        Damage damage;
        // The kind is drawn first, so a kind with one file is as likely as a kind with hundreds.
        const QStringList& files = kinds[random() % kinds.size()];
        damage.file = files[int(random() % uint32_t(files.size()))];
        damage.kind = DamageKind(random() % 4);
        QFile file(damage.file);
        // A file that cannot be read still uses up its turn, so fewer than count damages may come
        // back.
        if (!file.open(QIODevice::ReadOnly)) continue;
        QByteArray bytes = file.readAll();
        file.close();
        if (bytes.isEmpty()) continue;
        Apply(bytes, damage, random);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            continue;
        done.push_back(damage);
    }
    return done;
}

}  // namespace faults
