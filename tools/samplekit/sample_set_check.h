// Checks that a sample set hangs together before any file is written: article names of the
// 8.3 form with a disc of the set, unique stems, index entries, bulletins and carburettors naming
// articles that exist, sections that exist, figure lines naming figures that exist, links whose
// target article exists and whose target text names a heading, anchor or table of it, PROM
// successors that exist, and products on discs of the set.
#pragma once

#include <QStringList>

#include "sample_set.h"

namespace samplekit {

// One line a problem; empty when the set is sound.
QStringList CheckSampleSet(const SampleSet& set);

// The name a figure line's file name leads to: upper case, with .VY4 when it has no extension.
QByteArray FigureFileName(const QByteArray& lineName);

}  // namespace samplekit
