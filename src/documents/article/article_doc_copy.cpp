// The working copy of the article being opened.
#include "data/explode_file.h"
#include "data/file_copier.h"
#include "documents/article/article_doc.h"
#include "documents/article/working_copy.h"
#include "platform/file_system.h"
#include "shared/app_paths.h"
#include "shared/dos_file.h"
#include "shared/error_report.h"

namespace {

constexpr uint32_t kCouldNotCopy = 9;

QString Join(const QString& directory, const QString& name) {
    QString path = directory;
    AppendPathComponent(path, name);
    return path;
}

bool SamePath(const QString& a, const QString& b) {
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

void ReportCopyFailure(const QString& source, const QString& target) {
    ReportError(kCouldNotCopy, kSourceProgram,
                QStringLiteral("From: ") + source + QStringLiteral(" To: ") + target, ZOV_HERE);
}

}  // namespace

// A compressed article is expanded unless this document's copy already holds it; a plain one is
// copied unless the view asked to reuse the copy and the copy holds it. A copy that fails ends the
// open, so that what an earlier article left in the copy is never shown instead.
bool CArticleDoc::PrepareWorkingCopy(const QString& articlePath, bool compressed, QString* workingCopy) {
    const QString directory = GetWorkstationDirectory();
    HeldCopy& held = Held();
    const bool holdsThis = SamePath(held.source, articlePath) && platform::FileExists(held.copy);
    if (compressed) {
        if (!holdsThis) {
            held = {};
            const QString target =
                Join(directory, openedByLink_ ? LinkWorkingFileName() : NextWorkingFileName(directory));
            ExplodeResult result;
            // The working copy is the program's own scratch file.
            ExplodeFile(articlePath, target, false, false, &result, kExplodeOutputLimit, true);
            if (result.status != kExplodeOk) {
                ReportCopyFailure(articlePath, target);
                return false;
            }
            held = {target, articlePath};
        }
        *workingCopy = held.copy;
        return true;
    }

    const QString target =
        Join(directory, openedByLink_ ? LinkWorkingFileName() : CurrentWorkingFileName(directory));
    if (!(reuseWorkingCopy_ && holdsThis && SamePath(held.copy, target))) {
        held = {};
        CFileCopier copier;
        OpenCopyProgress(copier, false);
        const bool copied = CopyFileWithProgress(copier, {articlePath}, {target});
        CloseCopyProgress(copier);
        if (!copied) {
            ReportCopyFailure(articlePath, target);
            return false;
        }
        held = {target, articlePath};
    }
    *workingCopy = target;
    return true;
}
