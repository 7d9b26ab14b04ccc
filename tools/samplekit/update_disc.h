// The sample update disc, compiled from update.ini of the sample sources and the programs of the
// build. update.ini is in the form of set.ini's [Set], [Disc N] and [Product CODE] sections
// (sample_set_reader.h): the set, the one disc and the products it brings the update for, with the
// label's UpdateDisc, SoftwareUpdateDirectory and SoftwareUpdateDiscIDs. The disc's layout:
//
//   QUENDRAL.TXT                           the label (disc_label_writer.h); its UpdateDisplayVersion
//                                          is the raised version below, as major.minor
//   <SoftwareUpdateDirectory>\UPDATE.EXE   the build's update program
//                            \ZOV.EXE      the build's viewer, its version resource raised by one
//                                          minor step (the same program, reporting the next version)
//                            \UPDATE.INI   what UPDATE.EXE installs (tools/update/program_files_update.h)
//
// The folder is replaced only when it is a sample disc or empty. The first fault ends the build.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace samplekit {

// The program with its embedded version resource raised from major.minor.build to
// major.(minor + 1).0; nothing when the program does not carry exactly one such resource.
std::optional<QByteArray> WithRaisedVersion(const QByteArray& program, QString* raised, QString* error);

// programsFolder holds the build's programs (ZOV and UPDATE, found without regard to case).
bool WriteUpdateDisc(const QByteArray& source, const QString& programsFolder, const QString& root,
                     QString* error);

}  // namespace samplekit
