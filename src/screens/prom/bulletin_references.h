// The service-bulletin references of PROM comment lines: "S/B ", the bulletin number, and
// optionally the division in parentheses right after it ("S/B 95-02-02(HARLAN)"). Pure text
// functions; the division prefixes come from DAVUVIR.INI (data/make_prefix_ini.h).
#pragma once

#include <QString>
#include <QStringList>

inline const QString BulletinMarker = QStringLiteral("S/B ");
// Bulletin numbers handed on are at most this long.
inline constexpr int kBulletinNumberLimit = 23;

bool HasBulletinReference(const QString& text);
// The list emptied, then the bulletin numbers of the first and second line, in order.
void CollectBulletinNumbers(const QStringList& lines, QStringList& numbers);
// The line without the references whose division belongs to another make; references without a
// division stay.
void FilterBulletinReferences(const QString& makePrefix, const QString& line, QString& filtered);
