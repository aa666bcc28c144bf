#pragma once

// The descriptive texts for the school's e-register: "Kopiuj teksty ucznia"
// puts the current student's texts on the clipboard (plain text and HTML);
// "Eksportuj oceny opisowe klasy..." writes the chosen students' texts to an
// ODF, text or CSV file and points out texts two students share.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QWidget;

namespace werdana {

class GroupDocument;
class StudentChooser;

class DescriptiveTextCommands : public QObject
{
    Q_OBJECT

public:
    DescriptiveTextCommands(GroupDocument &document, QWidget *window);
    ~DescriptiveTextCommands() override;

    QAction *copyAction() const { return m_copy; }     // "Kopiuj teksty ucznia", Ctrl+Shift+C
    QAction *exportAction() const { return m_export; } // "Eksportuj oceny opisowe klasy..."

    // Replaceable for tests: the student chooser and the save dialog (an
    // empty name cancels).
    std::function<std::unique_ptr<StudentChooser>(QWidget *parent)> makeChooser;
    std::function<QString(QWidget *parent, const QString &proposed)> pickFile;

    void copyStudentTexts();
    void exportClassTexts();

signals:
    // A line for the status bar.
    void status(const QString &text);
    // Texts two students share, after a file was written (not blocking).
    void identicalTextsFound(const QString &warning);

private:
    void updateActions();

    GroupDocument &m_document;
    QWidget *m_window;
    QAction *m_copy;
    QAction *m_export;
};

} // namespace werdana
