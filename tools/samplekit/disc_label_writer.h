// The label file QUENDRAL.TXT of one disc of a set, in INI form: the set section [TLVE], the
// products in [DATA PRODUCTS], the software section named by the set's software code (the product
// section of each product and, when the set has them, the software update keys), one section per
// product with its description, versions, discs and directories, and a section DISCn for every disc
// of the set with what is printed on it. Empty values are left out, as the readers take a missing
// key and an empty one alike.
#pragma once

#include <QByteArray>

#include "sample_set.h"

namespace samplekit {

// Directories of a product on the disc, relative to the disc's root.
struct ProductDirectories {
    QByteArray index, promIndex, text, graphics, data, lumenar;
};

// The name of a product's section in the label.
QByteArray ProductSectionName(const Product& product);

QByteArray WriteDiscLabel(const SampleSet& set, int discNumber, const ProductDirectories& directories);

}  // namespace samplekit
