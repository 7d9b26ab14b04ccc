// Help files of the data discs and of advertisers (".HLP"). Ours are UTF-8 Markdown text:
//
//   ZOVHELP                  the first line, exactly (a trailing CR is allowed)
//   # Title                  the index page: everything up to the first topic line
//   ...
//   @topic 25                a topic for help context 25 (decimal, 1 to 32767), up to the next topic line
//   ## Bleeding the brakes
//   ...
//
// Any other file, the binary help files of other systems among them, is a help file in another format
// and is not shown. Reading is bounded: a file larger than kMaxHelpFileBytes is refused. Pictures and
// links in a help file are shown as text only, so the file cannot reach other files.
#pragma once

#include <QString>

namespace platform {

inline constexpr qint64 kMaxHelpFileBytes = 1 << 20;

enum class HelpFileStatus { Shown, Missing, OtherFormat, NoSuchTopic };

struct HelpPage {
    HelpFileStatus status = HelpFileStatus::Missing;
    QString markdown;  // the page, when status is Shown
};

// The page of a help file's text: its index for context 0, else the topic of that context.
HelpPage HelpPageFromText(const QByteArray& bytes, int context);
// The same for a file given by DOS path.
HelpPage ReadHelpPage(const QString& dosPath, int context);

}  // namespace platform
