/*
 * Composes the label of one disc as an INI document and returns its bytes. WriteDiscLabel first
 * picks the products that lie on the disc and numbers them, then uses that numbering for the keys
 * that lead to each product's own section. Values pass through Set, which leaves out those it
 * cannot store, so there is no error to report.
 */
#include "disc_label_writer.h"

#include <QStringList>
#include <algorithm>

#include "platform/ini_document.h"

namespace samplekit {

namespace {

QString Text(const QByteArray& bytes) {
    return QString::fromLatin1(bytes);
}

QString Numbers(const std::vector<int>& numbers) {
    QStringList list;
    for (int number : numbers)
        list << QString::number(number);
    return list.join(',');
}

// Blank values and those the INI form cannot hold are skipped silently. Trimming serves the test
// only; the value is stored with its spaces.
void Set(platform::IniDocument& label, const QString& section, const QString& key, const QString& value) {
    if (!value.trimmed().isEmpty() && platform::IniDocument::isValidValue(value))
        label.setValue(section, key, value);
}

}  // namespace

// The name is used twice, as the value under the software section and as the section's own name.
// Both must come from here, or the reference would lead nowhere.
QByteArray ProductSectionName(const Product& product) {
    return product.code + " PRODUCT";
}

QByteArray WriteDiscLabel(const SampleSet& set, int discNumber, const ProductDirectories& directories) {
    platform::IniDocument label;
    const QString setSection = QStringLiteral("TLVE");
    Set(label, setSection, "SetCode", Text(set.label.setCode));
    Set(label, setSection, "DiscID", QString::number(discNumber));
    Set(label, setSection, "SequenceNumber", Text(set.label.sequenceNumber));
    Set(label, setSection, "SetDescription", Text(set.label.setDescription));
    Set(label, setSection, "DiscsInSet", QString::number(set.discs.size()));
    QStringList codeNumbers;
    std::vector<const Product*> onDisc;
    for (const Product& product : set.products) {
        if (std::find(product.discs.begin(), product.discs.end(), discNumber) == product.discs.end())
            continue;
        onDisc.push_back(&product);
        // Numbers follow the position on this disc, not in the set: if only the second and third
        // products are on it, they become 1 and 2 and the list reads "1,2". The size is taken
        // after the push, so counting starts at 1.
        codeNumbers << QString::number(onDisc.size());
    }
    Set(label, setSection, "ProductCodeNumbers", codeNumbers.join(','));

    const QString software = Text(set.label.softwareCode);
    for (size_t i = 0; i < onDisc.size(); ++i) {
        // Has to count as ProductCodeNumbers does: index 0 gives ProdCode1.
        const QString key = QStringLiteral("ProdCode%1").arg(i + 1);
        Set(label, "DATA PRODUCTS", key, Text(onDisc[i]->code));
        Set(label, software, key, Text(ProductSectionName(*onDisc[i])));
    }
    Set(label, software, "UpdateDisc", Text(set.label.updateDisc));
    Set(label, software, "UpdateDisplayVersion", Text(set.label.updateDisplayVersion));
    Set(label, software, "SoftwareUpdateDirectory", Text(set.label.softwareUpdateDirectory));
    Set(label, software, "SoftwareUpdateDiscIDs", Text(set.label.softwareUpdateDiscIds));

    for (const Product* product : onDisc) {
        const QString section = Text(ProductSectionName(*product));
        Set(label, section, "Description", Text(product->description));
        Set(label, section, "mapcode", Text(product->mapCode));
        Set(label, section, "DataVersion", Text(product->dataVersion));
        // Lists all discs of the product, not just the one being written, whereas the directories
        // below are the same for each product.
        Set(label, section, "DiscIDs", Numbers(product->discs));
        Set(label, section, "IndexDirectory", Text(directories.index));
        Set(label, section, "PromIndexDirectory", Text(directories.promIndex));
        Set(label, section, "TextDirectory", Text(directories.text));
        Set(label, section, "GraphicsDirectory", Text(directories.graphics));
        Set(label, section, "DataDirectory", Text(directories.data));
        Set(label, section, "LumenarDirectory", Text(directories.lumenar));
    }
    // Runs over the whole set, so each label describes the other discs as well. The section takes
    // the disc's own number, not its position in the list.
    for (const DiscPrint& disc : set.discs) {
        const QString section = QStringLiteral("DISC%1").arg(disc.number);
        Set(label, section, "SilkScreenID", Text(disc.silkScreenId));
        Set(label, section, "SilkScreenYears", Text(disc.years));
        Set(label, section, "SilkScreenDescription", Text(disc.description));
        Set(label, section, "SilkScreenProduct", Text(disc.product));
        Set(label, section, "SilkScreenDiscNumber", Text(disc.discNumber));
    }
    return label.bytes();
}

}  // namespace samplekit
