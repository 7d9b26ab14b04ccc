// CArticleDoc: the one open article. The main frame makes it with the article name of the chosen
// title and deletes it when the article screen goes; the view draws from it and never deletes it.
//
// Opening makes sure the article's disc is present, finds the article file, prepares a working copy
// in the workstation directory (expanding a compressed file, copying a plain one), opens it through
// the record manager, walks its pages to number the lines and loads the heading, figure and table
// lists. Lines are then served through a cache that holds exactly the view's window of lines.
//
// Every failure of an open is reported here (a refused or missing disc by the disc library) and
// leaves the document with open state 0, or 2 when the user refused the disc; the caller then leaves
// the article screen. The document owns its record file, its page index, its cached lines and the
// disc access it was given.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "documents/article/article_discs.h"
#include "documents/article/article_line.h"
#include "documents/article/article_name.h"
#include "documents/article/article_records.h"
#include "documents/article/page_index.h"
#include "documents/article/stored_position.h"

class AnnotationFile;
class CArticleLocator;
class CBtrieveFile;

enum ArticleOpenState : uint16_t {
    kArticleNotOpen = 0,
    kArticleOpen = 1,
    kArticleDiscRefused = 2,
};

class CArticleDoc : public QObject {
    Q_OBJECT

public:
    explicit CArticleDoc(std::unique_ptr<ArticleDiscs> discs = MakeDiscLibraryDiscs());
    // Opens the article at once; the open state tells the outcome.
    explicit CArticleDoc(const QString& articleName,
                         std::unique_ptr<ArticleDiscs> discs = MakeDiscLibraryDiscs());
    ~CArticleDoc() override;

    // Opens an article, also again on the same document (Previous and Next Article). True on success.
    bool OnOpenDocument(const QString& articleName);
    // What a search across articles learns of an article before it opens it.
    enum class PhraseProbe {
        kAbsent,        // no line holds the phrase: the article need not be opened
        kOpenToSearch,  // a line holds it, or the file is one that only the ordinary open can judge
        kFailed,        // the article cannot be opened: reported, open state as a failed open leaves it
    };
    // Searches the article's line records for the phrase (upper-cased for a to z) as a search from
    // its first line would, on a copy expanded into memory: no working copy is written. The disc and
    // file checks and their reports are those of an open; an absent phrase counts the article as
    // viewed, as opening it would. The document stays closed.
    PhraseProbe ProbeForPhrase(const QString& articleName, QByteArrayView upperPhrase);
    // Closes the files, forgets the page index, the lists, the cache and the working copies made.
    void DeleteContents();
    // Asks every view of the document to lay itself out and draw again.
    void UpdateAllViews() { emit ViewsUpdated(); }

    // The line of that number when it lies in the cache window (loading it on first use); null outside
    // the window or when it cannot be read. The document keeps the line.
    CArticleLine* GetLine(uint16_t number);
    // Reads a line record into the buffer (its bytes, without the NUL behind them); false without an
    // article file or when the record cannot be read.
    bool ReadLineRecord(uint16_t number, QByteArray* record);
    // Reads the record at a stored position (at most maxLength bytes); false when it cannot be read.
    bool ReadRecordAt(StoredPosition position, QByteArray* record, int maxLength = kMaxArticleRecordLength);
    // Get Equal on a special record's key byte; the record manager's status.
    int16_t GetSpecialRecord(uint8_t key, QByteArray* record) { return GetEqual(key, record); }
    StoredPosition PositionFromLine(uint16_t number) const { return pages_.PositionFromLine(number); }
    uint16_t LineFromPosition(StoredPosition position) const { return pages_.LineFromPosition(position); }

    // The cache becomes that many empty slots from line 1; ScrollCache moves its window, keeping the
    // lines that stay in it.
    void ResetCache(uint16_t size);
    void ScrollCache(uint16_t firstLine);
    uint16_t CacheFirstLine() const { return cacheFirst_; }
    uint16_t CacheSize() const { return uint16_t(cache_.size()); }

    // Article attribute records: any with value 2; the first with value 1.
    bool IsDimensionArticle();
    bool HasMakerNotice();
    // True when a figure line lies strictly between heading i and heading i + 1.
    bool HeadingHasFigure(int headingIndex) const;

    uint16_t LineCount() const { return pages_.LineCount(); }
    const QString& BasePath() const { return basePath_; }
    const QString& ArticleName() const { return articleName_; }
    const QString& WorkingCopyPath() const { return workingCopy_; }
    QChar CurrentDiscLetter() const { return discLetter_; }
    const std::vector<uint16_t>& HeadingLines() const { return headingLines_; }
    const std::vector<uint16_t>& FigureLines() const { return figureLines_; }
    const std::vector<uint16_t>& TableLines() const { return tableLines_; }
    bool IsHeadingListMeaningful() const { return headingListMeaningful_; }
    CBtrieveFile* ArticleFile() const { return articleFile_.get(); }
    bool MakerNotice() const { return makerNotice_; }
    uint16_t OpenState() const { return openState_; }

    // Links. FollowLink resolves the link line, records it with the run's link object, closes the
    // article file and posts Link to an article; a link that does not resolve does nothing.
    void FollowLink(uint16_t line, uint16_t topLine, const CArticleLocator& current);
    // The line of this article that the locator's link text names (1 when none does); false when
    // nothing matched.
    bool FindLinkTarget(const CArticleLocator& locator, uint16_t* line);

    // Notes: annot.dat is open (opened or created with the article); the article's key stem.
    bool AnnotationsAvailable() const;
    AnnotationFile* Annotations() const { return annotations_.get(); }
    const QByteArray& AnnotationStem() const { return annotationStem_; }
    // Reads the note types of the lines in the cache again (another program may have written or
    // deleted notes); true when one changed.
    bool RefreshAnnotationTypes();

    // Set by the view before the document opens an article again.
    void SetOpenedByLink(bool openedByLink) { openedByLink_ = openedByLink; }
    void SetReuseWorkingCopy(bool reuse) { reuseWorkingCopy_ = reuse; }

signals:
    void ViewsUpdated();

private:
    // The first part of an open: the state is cleared, the disc checked and the file found. None
    // when that fails (reported).
    std::optional<ArticleFileChoice> LocateArticle(const QString& articleName);
    // The file and what was read of it: the notes, the page index, the line lists and the cache.
    void ReleaseArticleFile();
    bool PrepareWorkingCopy(const QString& articlePath, bool compressed, QString* workingCopy);
    bool ReadLineBound(uint8_t key, StoredPosition* position);
    bool WalkPages(StoredPosition first, StoredPosition last);
    // Get Equal on a key byte into the buffer; the status.
    int16_t GetEqual(uint8_t key, QByteArray* record);
    std::vector<uint16_t> ReadLineList(uint8_t key);
    void ReadLists(StoredPosition first, StoredPosition last);
    void OpenAnnotations();
    std::unique_ptr<CArticleLine> LoadLine(uint16_t number);
    void ClearCache();

    std::unique_ptr<ArticleDiscs> discs_;
    QString basePath_;
    QString articleName_;
    QString workingCopy_;
    std::unique_ptr<CBtrieveFile> articleFile_;
    std::unique_ptr<AnnotationFile> annotations_;
    QByteArray annotationStem_;
    ArticlePageIndex pages_;
    std::vector<uint16_t> headingLines_, figureLines_, tableLines_;
    bool headingListMeaningful_ = false;
    std::vector<std::unique_ptr<CArticleLine>> cache_;
    uint16_t cacheFirst_ = 1;
    bool openedByLink_ = false;
    bool reuseWorkingCopy_ = false;
    bool discMissing_ = false;
    bool closedForLink_ = false;  // the file went with a followed link: lines are no longer read
    bool makerNotice_ = false;
    uint16_t openState_ = kArticleNotOpen;
    QChar discLetter_;
    // What the numbered copy and the link copy made by this document hold, so that a copy is used
    // again only for the article it holds.
    struct HeldCopy {
        QString copy;
        QString source;
    };
    HeldCopy& Held() { return openedByLink_ ? linkCopy_ : numberedCopy_; }
    HeldCopy numberedCopy_;
    HeldCopy linkCopy_;
};
