// Writes the disc folders of a sample set. Every disc of a set has the same layout, relative to
// its root (the folder that stands for the disc):
//
//   QUENDRAL.TXT                the label (disc_label_writer.h)
//   INDEX\                      the label's IndexDirectory: VEHICLE.DAT, INDEX2.IDX, INDEX43.IDX,
//                               INDEX5A.IDX, INDEX7A.IDX, INDEX3A.IDX, CARBIDX.IDX, the bulletin
//                               families (INDEX4B.IDX ... INDEX20.IDX, QF4B.IDX ..., TT4B.IDX ...)
//                               and the list files YMMLIST.DAT, YEARSTR.DAT, MAKESTR.DAT, MODELSTR.DAT
//   PROM\                       PromIndexDirectory: <year>roms.idx, <year>rpo0.idx, <year>ecm0.idx,
//                               PROMIDX.IDX, TSBLKUP.IDX
//   TEXT\<c1>\<c2>\<stem>.vyz   TextDirectory: the articles whose disc letter is this disc's, c1 the
//                               stem's last character and c2 the one before it (.vy2 when plain)
//   FIGURES\<c1>\<c2>\<name>    GraphicsDirectory: the figures that this disc's articles show
//   LUMENAR\                    LumenarDirectory: the set's Lumenar files (help files, lumenar.ini,
//                               ADVERT.INI) and the help buttons' pictures (lumenar_pictures.h)
//   DATA\                       DataDirectory, empty
//
// Every disc carries the same INDEX\ and PROM\ files, so that each one can serve the index copy.
// The list-file mode reads the four list files from the program directory, where an installer
// copies them from INDEX\.
// Every product of the set lists all six directories in its label section, as "\INDEX" and so on.
// From the label alone, an installer writes for product P the DATASRC.INI section [P]: Product=P,
// SetCode=the label's SetCode, TextPath=TextDirectory, FigurePath=GraphicsDirectory,
// LumenarPath=LumenarDirectory, SrcIndexPath=IndexDirectory, SrcPromIndexPath=PromIndexDirectory,
// DataPath=DataDirectory, Disc_n for each n of the product's DiscIDs, and DestIndexPath and
// DestPromIndexPath where it copies INDEX\ and PROM\ to; and for every [DISCn] of the label the
// DISCINFO.TXT section <SetCode>DISC<n> with its five SilkScreen keys.
//
// A folder that exists is replaced only when it is a sample disc (holds QUENDRAL.TXT) or empty;
// anything else is refused. The first fault ends the build with a reason.
#pragma once

#include <QString>
#include <optional>

#include "disc_files.h"
#include "disc_label_writer.h"
#include "sample_set.h"

namespace samplekit {

// The directories of the layout above, as labels name them.
ProductDirectories SampleDiscDirectories();

// The index and service files that every disc of the set carries.
struct SetIndexFiles {
    NamedFiles index;      // for INDEX\ .
    NamedFiles promIndex;  // for PROM\ .
};

std::optional<SetIndexFiles> BuildSetIndexFiles(const SampleSet& set, QString* error);

// Writes disc `discNumber` of the set into the folder `root` (a real path).
bool WriteDisc(const SampleSet& set, const SetIndexFiles& indexFiles, int discNumber, const QString& root,
               QString* error);

// Writes a file whole (its folder made when missing).
bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error);
// Removes a disc folder left by an earlier build; refuses any other folder that is not empty.
bool ClearDiscFolder(const QString& root, QString* error);

// The path of an article or figure below its directory, as the programs find it: <c1>\<c2>\ and
// the file name, joined with '/' for the real file system.
QString SpreadPath(const QByteArray& stem, const QByteArray& fileName);

}  // namespace samplekit
