// disctool implode IN OUT [--coded] [--window 1024|2048|4096]: compresses a file.
#include "commands.h"
#include "file_transform.h"

namespace disctool {

namespace {
constexpr const char* kUsage = "usage: disctool implode IN OUT [--coded] [--window 1024|2048|4096]";
}  // namespace

int ImplodeCommand(const QStringList& arguments) {
    platform::ImplodeOptions options;
    // Plain literals hold unless --coded appears; without --window the window keeps the default of
    // ImplodeOptions.
    options.literals = platform::LiteralMode::kPlain;
    QStringList paths;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--coded") {
            options.literals = platform::LiteralMode::kCoded;
        } else if (argument == "--window") {
            bool ok = false;
            // Takes the value along with the option, so the loop does not see it as a path. When
            // --window comes last, ok stays false and the same message covers the missing value.
            options.window = i + 1 < arguments.size() ? arguments[++i].toInt(&ok) : 0;
            if (!ok || (options.window != platform::kImplodeWindowSmall &&
                        options.window != platform::kImplodeWindowMedium &&
                        options.window != platform::kImplodeWindowLarge))
                return Fail("implode: the window is 1024, 2048 or 4096");
        } else if (argument.startsWith("--")) {
            return Fail(kUsage);
        } else {
            // Options may stand anywhere: "--coded A B --window 2048" still leaves the paths A and
            // B, in that order.
            paths << argument;
        }
    }
    if (paths.size() != 2) return Fail(kUsage);
    return TransformFile(paths[0], paths[1],
                         [&](const platform::StreamRead& read, const platform::StreamWrite& write) {
                             return platform::Implode(read, write, options);
                         });
}

}  // namespace disctool
