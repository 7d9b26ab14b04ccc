/*
 * Cuts one page out of a help file's text. ReadHelpPage loads the file within the size limit and
 * passes its bytes to HelpPageFromText, which checks the signature and gathers the lines of the
 * wanted context.
 */
#include "platform/help_file.h"

#include <QFile>

#include "platform/dos_path.h"

namespace platform {

namespace {

const QByteArray kSignature = QByteArrayLiteral("ZOVHELP");
const QByteArray kTopicMark = QByteArrayLiteral("@topic ");
constexpr int kMaxContext = 32767;

QByteArray WithoutCr(QByteArray line) {
    if (line.endsWith('\r')) line.chop(1);
    return line;
}

// The context of a topic line, or -1 when the line is not one.
int TopicContext(const QByteArray& line) {
    if (!line.startsWith(kTopicMark)) return -1;
    bool ok = false;
    const int context = line.mid(kTopicMark.size()).trimmed().toInt(&ok);
    // Zero is refused because it stands for the index. A line such as "@topic 0" or "@topic 25x"
    // is therefore ordinary page text.
    return ok && context > 0 && context <= kMaxContext ? context : -1;
}

}  // namespace

HelpPage HelpPageFromText(const QByteArray& bytes, int context) {
    if (bytes.size() > kMaxHelpFileBytes) return {HelpFileStatus::OtherFormat, {}};
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || WithoutCr(lines.first()) != kSignature) return {HelpFileStatus::OtherFormat, {}};
    QByteArray page;
    // The index counts as found even when it is empty.
    bool found = context == 0;
    int current = 0;  // 0 while in the index
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = WithoutCr(lines[i]);
        const int topic = TopicContext(line);
        if (topic > 0) {
            current = topic;
            if (current == context) found = true;
            continue;
        }
        // Topics that repeat a context are joined in file order.
        if (current == context) page += line + '\n';
    }
    if (!found) return {HelpFileStatus::NoSuchTopic, {}};
    return {HelpFileStatus::Shown, QString::fromUtf8(page)};
}

HelpPage ReadHelpPage(const QString& dosPath, int context) {
    QFile file(RealPath(dosPath));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return {HelpFileStatus::Missing, {}};
    if (file.size() > kMaxHelpFileBytes) return {HelpFileStatus::OtherFormat, {}};
    // The extra byte lets HelpPageFromText notice and refuse a file that has grown past the limit
    // since its size was taken.
    return HelpPageFromText(file.read(kMaxHelpFileBytes + 1), context);
}

}  // namespace platform
