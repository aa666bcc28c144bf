#pragma once

// Small rules of the main window's file commands, kept apart from the
// widgets so that tests can check them directly.

#include <QString>

namespace werdana {

class GroupDocument;

enum class OpenedFileKind { Group, Ucz, Sou };

// The kind of a file to open, by its extension compared case-sensitively:
// "klasa.UCZ" is read as a group file (and found damaged).
OpenedFileKind FileKindOf(const QString &path);

// "Werdana" without a group, "Werdana - klasa.wdn" with a saved one,
// "Werdana - (bez nazwy)" for a group never saved.
QString MainWindowCaption(const GroupDocument &document);

// The file name a save dialog proposes for a group never saved: its name
// plus ".wdn" ("Nowa grupa.wdn").
QString ProposedGroupFileName(const GroupDocument &document);

// Copies the two default scheme files from the program folder into the
// documents folder when missing there (never overwriting). Returns how many
// were copied.
int InstallDefaultSchemes(const QString &programFolder, const QString &documentsFolder);

// A file-dialog filter written as "Text|patterns|Text|patterns" made into
// Qt's form "Text (patterns);;...". Returns the filter and, through
// selected, the filter of the given 1-based index.
QString DialogFilter(const QString &pairs, int selectedIndex = 1, QString *selected = nullptr);

// The dialog filters of the group commands.
QString GroupOpenFilter();   // the open dialog of "&Otwórz..."
QString GroupSaveFilter();   // "Grupy (*.wdn)|*.wdn|Wszystkie pliki|*.*"
QString SchemeFileFilter();  // "Schematy oceniania (*.smt)|*.smt|Wszystkie pliki|*.*"

} // namespace werdana
