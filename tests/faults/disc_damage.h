// Damage done at random to files of an installation and its discs: bytes flipped, the file cut
// short, a run zeroed, or two runs swapped. The same seed over the same files does the same damage,
// so that a walk that fails can be repeated from its printed seed.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace faults {

enum class DamageKind { kFlip, kCut, kZero, kSwap };

struct Damage {
    QString file;  // real path
    DamageKind kind = DamageKind::kFlip;
    qint64 at = 0;
    qint64 length = 0;
    qint64 other = 0;  // the second run of a swap
};

// One line per damage: the kind, the file and the bytes.
QString DescribeDamage(const Damage& damage);

// The files under the folders given (or the files given), by kind, each kind in name order: index files
// (*.IDX outside a PROM folder), list files (*.DAT), articles (*.vy2, *.vyz), figures (*.VY4), labels
// (QUENDRAL.TXT) and the files of a PROM folder. Kinds without files are left out.
std::vector<QStringList> DamageableFiles(const QStringList& folders);

// Damages `count` files, each of a kind chosen at random and then a file of it (a file may be chosen
// twice); the damage done. Empty files are left alone.
std::vector<Damage> DamageAtRandom(const std::vector<QStringList>& kinds, uint32_t seed, int count);

}  // namespace faults
