// The search of an article for a phrase, line by line, as the article view runs it (View, Search
// and Search Next). A line is searched in the text it shows: switches are dropped, runs are expanded,
// and letters a to z match without regard to case. CSearchHit is what the view draws of the last hit:
// the line's text with the hit switched to reverse video.
//
// The view owns the search object and its hit record; the search keeps a pointer to the document
// (which must outlive it) and to the abort box once the view hands it over. A line record that
// cannot be read is searched as an empty line. A line whose expanded text is longer than the column
// map of the old line buffer is searched whole: the map grows in a buffer of the search object.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QPointer>
#include <cstdint>
#include <vector>

#include "documents/article/abort_search.h"

class CArticleDoc;

// Where a phrase lies in a line's text, in raw columns of the text (codes counted).
struct SearchMatch {
    int startColumn = 0;
    int endColumn = 0;      // the last raw column of the hit, a code's three bytes included
    bool endsLine = false;  // the hit reaches the end of the line's text
    int nextHitColumn = 0;  // where Search Next goes on from (one behind this)
};

// Finds the phrase (already upper-cased for a to z) in one line's text, from raw column `start`.
// `visible` and `columns` are work buffers that keep their storage between calls.
bool MatchSearchLine(QByteArrayView text, QByteArrayView upperPhrase, int start, SearchMatch* match,
                     QByteArray* visible, std::vector<int>* columns);
// Upper case for the letters a to z only.
QByteArray UpperAsciiLetters(QByteArrayView text);
// The text of a line record that the search reads: from its type's text start to the first NUL,
// and cut where the search stops reading a record when `cut` is set. Empty for a short record.
QByteArrayView SearchedLineText(QByteArrayView record, bool cut);

// The line under search: its text from its type's text start (cut where the search stops reading a
// record), the same uncut for the marked text, and where the last hit lies in it.
struct CSearchLineBuffer {
    QByteArray text;
    QByteArray fullText;
    int prefixLength = 0;  // bytes of the record's file name or figure position before the text
    int hitStartColumn = 0;
    int hitEndColumn = 0;
    bool hitEndsLine = false;
};

class CSearchHit {
public:
    bool IsHitLine(uint16_t line) const { return line != 0 && (line == firstLine_ || line == secondLine_); }
    const QByteArray& GetHitText(uint16_t line) const {
        return line == secondLine_ && line != firstLine_ ? secondText_ : firstText_;
    }
    uint16_t FirstLine() const { return firstLine_; }
    void Set(uint16_t line, const QByteArray& markedText) {
        firstLine_ = line;
        firstText_ = markedText;
    }

private:
    uint16_t firstLine_ = 0;
    uint16_t secondLine_ = 0;  // a hit never spans two lines; kept for the record's shape
    QByteArray firstText_;
    QByteArray secondText_;
};

class CArticleSearch {
public:
    // What a bounded step of the search answers.
    enum class Step { kFound, kNotFound, kGoOn };

    // Begins at the document's first cached line (the view's top line) and reads it.
    CArticleSearch(const QByteArray& phrase, CArticleDoc* document);

    // Searches on from behind the last hit until a hit, the line where the search began, or an abort.
    bool FindNext();
    // The same in bounded pieces: at most `lines` further lines are read; kGoOn asks to call again.
    // The first call after a hit goes on from behind it.
    Step FindNextStep(int lines);
    void FillHit(CSearchHit* hit) const;

    void SetAbortBox(CAbortSearch* box) { abortBox_ = box; }
    bool IsAborted() const;
    bool IsFinished() const { return finished_; }
    uint16_t CurrentLine() const { return current_; }
    const QByteArray& Phrase() const { return phrase_; }
    const QByteArray& UpperPhrase() const { return upperPhrase_; }

    // The bytes of a line record that the search looks at.
    static constexpr int kRecordCut = 298;

private:
    void ReadLine();
    void LoadLine();

    uint16_t current_ = 1;
    int hitColumn_ = -1;
    uint16_t next_ = 1;
    uint16_t start_ = 1;
    QByteArray record_;
    bool finished_ = false;
    bool found_ = false;
    bool stepping_ = false;  // a step is under way: the next one does not move past the hit
    QByteArray phrase_;
    QByteArray upperPhrase_;
    CArticleDoc* document_;
    CSearchLineBuffer line_;
    SearchMatch match_;
    QByteArray visible_;
    std::vector<int> columns_;
    QPointer<CAbortSearch> abortBox_;
};
