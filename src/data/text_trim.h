// Small in-place text helpers for names and paths read from the data files: only the space
// character counts as a blank.
#pragma once

#include <QString>

// Moves the text after its leading blanks to its start.
void TrimLeadingBlanks(char* text);
void TrimLeadingBlanks(QString& text);
// Removes the trailing blanks; an empty text is left alone.
void TrimTrailingBlanks(char* text);
void TrimTrailingBlanks(QString& text);
// Removes one backslash at the end of a non-empty text.
void StripTrailingBackslash(char* text);
void StripTrailingBackslash(QString& text);
