/*
 * Builds the switch codes that the markup parser and notice lines use.
 */
#include "article_body.h"

namespace samplekit {

QByteArray Switch(char kind, char value) {
    QByteArray code;
    code.append(article_code::kSwitch);
    code.append(kind);
    code.append(value);
    return code;
}

}  // namespace samplekit
