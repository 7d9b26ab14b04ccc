// The map from make names and division names to the short prefixes that keep only the bulletin
// references of a vehicle's own make. It is DAVUVIR.INI in the host directory:
//   [Division to Prefix]   division name as the PROM data gives it = prefix
//   [Makes to Prefix]      make name = prefix
// The file is read on every call; a missing file, section or key gives false and an empty prefix.
#pragma once

#include <QString>

class CMakePrefixIni {
public:
    CMakePrefixIni();
    virtual ~CMakePrefixIni() = default;

    bool GetDivisionPrefix(const QString& divisionName, QString& prefix) const;
    bool GetMakePrefix(const QString& makeName, QString& prefix) const;

    QString Path() const { return path_; }

private:
    bool Lookup(const QString& section, const QString& key, QString& prefix) const;

    QString path_;
};
