#pragma once

#include "printing/TRvProject.h"
#include "printing/connections/StudentFieldsConnection.h"
#include "printing/connections/StudentListConnection.h"
#include "printing/connections/StudentRows.h"
#include "widgets/GroupStudentChooser.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace werdana {

class TRvSystem;
class TWerdana;

// "Drukuj dane uczniów": the group's student chooser whose OK prints
// ("&Drukuj", the window stays open) and whose cancel closes ("Zamknij"),
// with the document to print (the class lists of "dane_uczniów.rav", then
// "Lista uczniów z wyborem pól" of "dane_uczniów_pola.rav"), its title (the
// document's name until the teacher types her own; spell-checked), and
// for the field-choice list the personal data gathered in its last column.
class TDrukujDaneUcz : public TWybierzUczniowWDN
{
    Q_OBJECT

public:
    static inline const QString FieldChoiceReport = QStringLiteral("Lista uczniów z wyborem pól");

    // folder: where the projects lie (the program's folder when empty).
    TDrukujDaneUcz(TRvSystem &engine, const TWerdana &group, QWidget *parent = nullptr, const QString &folder = QString());

    // Creates the window with the group's students, shows it modally,
    // destroys it.
    static void Run(TRvSystem &engine, const TWerdana &group, QWidget *parent);

    QComboBox *RodzDok() const { return m_documents; }
    QLineEdit *Tytul() const { return m_title; }
    // "Nazwisko i imię" first, then the eleven that can be chosen.
    const std::array<QCheckBox *, 12> &fieldBoxes() const { return m_boxes; }
    TRvProject &listProject() { return m_lists; }
    TRvProject &fieldProject() { return m_fields; }

    // "&Drukuj": false when nothing was printed.
    bool print();

private:
    void documentChosen();
    bool fieldChoiceChosen() const;
    StudentDataChoices choices() const;

    const TWerdana &m_group;
    TRvProject m_lists{QStringLiteral("dane_uczniów.rav")};
    TRvProject m_fields{QStringLiteral("dane_uczniów_pola.rav")};
    StudentRows m_rows;
    StudentListConnection m_listConnection{m_rows};
    StudentFieldsConnection m_fieldConnection{m_rows};
    QComboBox *m_documents;
    QLineEdit *m_title;
    std::array<QCheckBox *, 12> m_boxes{};
    // Whether the teacher typed a title of her own (else the title is the
    // chosen document's name).
    bool m_ownTitle = false;
};

} // namespace werdana
