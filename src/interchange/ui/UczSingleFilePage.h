#pragma once

// The wizard page "WybierzPlik": one UCZ file, the student and the
// assessment it goes to.

#include "interchange/Ucz.h"

#include <QWidget>

#include <memory>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace werdana {

class FilePicker;
class TDokDokument;
class TWerdana;

class UczSingleFilePage : public QWidget
{
    Q_OBJECT

public:
    UczSingleFilePage(TWerdana &grupa, FilePicker &picker, QWidget *parent = nullptr);
    ~UczSingleFilePage() override;

    // Asks for a file; cancelling empties the page.
    void chooseFile();
    // Reads the file and pre-selects its student and assessment. A damaged
    // file is reported and leaves no record loaded.
    void loadFile(const QString &path);

    // A record is loaded and a student and an assessment are selected.
    bool ready() const;
    // Imports the record into the selected student and assessment; false
    // when the page is not ready.
    bool importInto(const TDokDokument *wzor);

    bool hasPath() const;

signals:
    void readyChanged(bool ready);

private:
    void fillLists();
    void dropRecord();
    void selectStudent(const TUczen *student);
    void selectAssessment(const TOcena *assessment);
    TUczen *selectedStudent() const;
    TOcena *selectedAssessment() const;

    TWerdana &m_grupa;
    FilePicker &m_picker;
    std::unique_ptr<TUczUczen> m_record;
    QLineEdit *m_path = nullptr;
    QPushButton *m_browse = nullptr;
    QLineEdit *m_firstName = nullptr;
    QLineEdit *m_surname = nullptr;
    QListWidget *m_students = nullptr;
    QListWidget *m_assessments = nullptr;
};

} // namespace werdana
