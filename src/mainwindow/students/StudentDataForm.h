#pragma once

#include "mainwindow/students/models/StudentEntry.h"

#include <QDate>
#include <QDialog>
#include <QSet>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;

namespace werdana {

class BirthDateField;

class EnterMovesOn;
class LetterList;
class TWerdana;

// "Dane ucznia": the student's 23 personal data fields on their tabs, sex,
// voivodeship and the annotation flag. OK writes them into the student once
// every check passed; "Dodaj &kolejnego ucznia" (add mode only) does the same
// and asks for another student. "&Przypadki" edits the name forms at once.
class TDaneUczniaWDN : public QDialog
{
    Q_OBJECT

public:
    enum Result { Cancelled = 0, Confirmed = 1, ConfirmedAddAnother = 2 };

    // group: the group whose other students' numbers must differ (the
    // student itself is not in it yet in add mode).
    TDaneUczniaWDN(TUczen &student, bool addMode, const TWerdana &group, QWidget *parent = nullptr);
    ~TDaneUczniaWDN() override;

    // Runs the dialog; nameFormsChanged (optional) tells whether the
    // declension dialog changed the name forms, which happens at once even
    // when the dialog is then cancelled.
    static Result Run(QWidget *parent, TUczen &student, bool addMode, const TWerdana &group,
        bool *nameFormsChanged = nullptr);

    // The birth date a new dialog starts with: the one last confirmed in this
    // run of the program, today at first.
    static QDate LastBirthDate();
    static void SetLastBirthDate(const QDate &date);

    // What the controls hold now.
    StudentEntry entry() const;
    bool nameFormsChanged() const { return m_nameFormsChanged; }

    // The control showing a personal data field.
    QWidget *fieldControl(PersonalField field) const { return m_controls[std::size_t(field)]; }
    QComboBox *sexBox() const { return m_sex; }
    QComboBox *voivodeshipBox() const { return m_voivodeship; }
    QCheckBox *annotationBox() const { return m_annotation; }
    BirthDateField *birthDateEdit() const { return m_birthDate; }
    QTabWidget *tabs() const { return m_tabs; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *addAnotherButton() const { return m_addAnother; }
    QPushButton *declensionButton() const { return m_declension; }
    QToolButton *lettersButton() const { return m_lettersButton; }
    LetterList *letterList() const { return m_letters; }
    int tabOf(PersonalField field) const;

    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    QWidget *buildTopPart();
    void buildTabs();
    QLineEdit *makeEdit(PersonalField field, const QString &name);
    QComboBox *makePlaceBox(PersonalField field, const QString &name, const QString &section);
    void showEntry(const StudentEntry &entry);
    void showDataProtection();
    void focusFirstEmptyRequired();
    void focusField(QWidget *control);
    bool confirm();
    void finish(Result result);
    void toggleLetters();
    void editDeclension();
    void fillFromPesel();

    TUczen &m_student;
    const bool m_addMode;
    const TWerdana &m_group;
    bool m_nameFormsChanged = false;
    bool m_birthDateTouched = false;

    std::array<QWidget *, PersonalDataCount> m_controls{};
    QComboBox *m_sex = nullptr;
    QComboBox *m_voivodeship = nullptr;
    QCheckBox *m_annotation = nullptr;
    BirthDateField *m_birthDate = nullptr;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_dataProtectionTab = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_addAnother = nullptr;
    QPushButton *m_declension = nullptr;
    QToolButton *m_lettersButton = nullptr;
    LetterList *m_letters = nullptr;
    QWidget *m_letterTarget = nullptr;
    QTimer *m_entryClock = nullptr;
    EnterMovesOn *m_enter = nullptr;
    // The edits whose first letter is raised when they are left the first time.
    QSet<QObject *> m_capitalizeOnce;
    QSet<QObject *> m_leftOnce;
};

} // namespace werdana
