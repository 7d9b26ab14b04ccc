// CErrorReporter: composes one report and delivers it (message box, error log or both) as the
// report mode and the settings say. Stateless; made for one report. Log failures are silent.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

class QWidget;
class CErrorReportSettings;

struct ErrorReportCall {
    uint32_t number = 0;
    uint16_t source = 0;
    QString message;
    int line = 0;
    QString file;
    QString stamp;
};

class CErrorReporter {
public:
    void Report(const ErrorReportCall& call, QWidget* owner, const CErrorReportSettings& settings,
                uint16_t mode) const;

    // Lines end in CR LF.
    static QString ComposeFullText(const ErrorReportCall& call);
    static QString ComposeBriefText(const ErrorReportCall& call, uint16_t mode);
    // "Monday, January 5, 1998", in English whatever the locale.
    static QString FormatDate(const QDate& date);
    // Appends a blank line, a line of hyphens and the text to the log; false when it cannot.
    static bool AppendToLog(const QString& logFileName, const QString& fullText);
};
