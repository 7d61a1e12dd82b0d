#pragma once
// The window boundary for texts: the program keeps its texts as Windows-1252
// bytes, Qt shows Unicode. Every text that goes into or comes out of a control
// passes through here.
#include <QString>

#include <optional>
#include <string>

class QWidget;

// A Windows-1252 byte text as a Qt string.
QString ToQ(const std::string& ansi);
// A Qt string as Windows-1252 bytes (characters the code page lacks become "?").
std::string FromQ(const QString& text);

// File paths are bytes in the file system's own encoding, not Windows-1252, so
// that a name with accents opens the file it names.
QString PathToQ(const std::string& path);
std::string PathFromQ(const QString& path);

// A path as the user reads it: each valid UTF-8 sequence as it is (the file
// system's encoding), each other byte as its Windows-1252 character (earlier
// builds named a lottery's folder and files with its Windows-1252 bytes), so
// that it never shows a replacement character (FileNameToUtf8).
QString FileNameToQ(const std::string& path);

// A message text: Windows-1252 text with the paths PathInMessage set into it,
// each piece converted with its own routine (a path's bytes with
// FileNameToQ).
QString MessageToQ(const std::string& message);

// The first character of text that Windows-1252 has no byte for, as a message
// shows it: the character in double quotes ("彩"), or U+XXXX
// for one that does not print on its own (a joiner, a combining mark); nullopt
// when the code page holds every character.
std::optional<QString> CharacterOutsideCodePage(const QString& text);

// Tooltips. Qt reads a tooltip as rich text when it looks like markup ("<b>",
// "<img src=...>", "&lt;"), so a tooltip that carries a file's or the user's
// text goes through these and shows it character for character, as message
// boxes and labels do.
//
// The tooltip form of a text: the text itself when Qt reads it as plain text,
// else the text escaped inside a paragraph that keeps its blanks and line
// breaks.
QString PlainToolTip(const QString& text);
// Sets the widget's tooltip to the plain form of text; ToolTipText gives text back.
void SetPlainToolTip(QWidget* widget, const QString& text);
// The text a widget's tooltip shows: the text given to SetPlainToolTip, or the
// tooltip itself when it was set otherwise. The status pane shows this.
QString ToolTipText(const QWidget* widget);
