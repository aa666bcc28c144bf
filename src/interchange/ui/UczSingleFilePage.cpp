/*
 * Lets the user pick one UCZ file and the student and assessment to import it into. The lists are
 * filled once from the group, with each item carrying a pointer to its student or assessment.
 * Loading a file reads the record, shows its names and preselects the matching student and the
 * assessment matched from the file's path. readyChanged reports whether a record and both
 * selections exist, and importInto then copies the record into that selection.
 */
#include "interchange/ui/UczSingleFilePage.h"

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "core/Win1250.h"
#include "group/Group.h"
#include "interchange/UczImport.h"
#include "interchange/ui/FilePicker.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace werdana {

namespace {

QLabel *buddyLabel(const QString &caption, QWidget *buddy)
{
    auto *label = new QLabel(caption);
    label->setBuddy(buddy);
    // The accessible name is the caption without '&' and ':', so "&Uczeń:" reads as "Uczeń".
    buddy->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    return label;
}

QString studentText(const TUczen &s)
{
    // Names are stored in Windows-1250 and converted for display, surname first.
    return FromWin1250(s.pd(PdNazwisko)) + QLatin1Char(' ') + FromWin1250(s.pd(PdImie));
}

} // namespace

UczSingleFilePage::UczSingleFilePage(TWerdana &grupa, FilePicker &picker, QWidget *parent)
    : QWidget(parent), m_grupa(grupa), m_picker(picker)
{
    m_path = new QLineEdit;
    m_path->setReadOnly(true);
    m_browse = new QPushButton(QStringLiteral("..."));
    m_browse->setAccessibleName(QStringLiteral("Wybierz plik UCZ"));
    m_browse->setToolTip(QStringLiteral("Wybierz plik UCZ"));
    m_firstName = new QLineEdit;
    m_firstName->setReadOnly(true);
    m_surname = new QLineEdit;
    m_surname->setReadOnly(true);
    m_students = new QListWidget;
    m_assessments = new QListWidget;

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(m_browse);

    auto *names = new QHBoxLayout;
    names->addWidget(buddyLabel(QStringLiteral("I&mię"), m_firstName));
    names->addWidget(m_firstName, 1);
    names->addSpacing(12);
    names->addWidget(buddyLabel(QStringLiteral("&Nazwisko"), m_surname));
    names->addWidget(m_surname, 1);

    auto *lists = new QGridLayout;
    lists->addWidget(buddyLabel(QStringLiteral("&Uczeń:"), m_students), 0, 0);
    lists->addWidget(buddyLabel(QStringLiteral("&Ocena:"), m_assessments), 0, 1);
    lists->addWidget(m_students, 1, 0);
    lists->addWidget(m_assessments, 1, 1);

    auto *layout = new QVBoxLayout(this);
    // The label leads to the browse button, which keeps its own name: the
    // path box beside it already reads as "Plik UCZ".
    auto *pathLabel = new QLabel(QStringLiteral("&Plik UCZ:"));
    pathLabel->setBuddy(m_browse);
    layout->addWidget(pathLabel);
    layout->addLayout(pathRow);
    layout->addLayout(names);
    layout->addLayout(lists, 1);
    m_path->setAccessibleName(QStringLiteral("Plik UCZ"));

    // From the browse button, Tab goes straight to the student list and then to the assessment
    // list, rather than to the read-only name boxes in between.
    setTabOrder(m_browse, m_students);
    setTabOrder(m_students, m_assessments);

    connect(m_browse, &QPushButton::clicked, this, &UczSingleFilePage::chooseFile);
    // Either selection change re-emits readiness, even when it did not change.
    connect(m_students, &QListWidget::itemSelectionChanged, this, [this] { emit readyChanged(ready()); });
    connect(m_assessments, &QListWidget::itemSelectionChanged, this, [this] { emit readyChanged(ready()); });
    fillLists();
}

UczSingleFilePage::~UczSingleFilePage() = default;

void UczSingleFilePage::fillLists()
{
    // Pointers are sorted so the group's own order is untouched. The comparison uses the locale's
    // collation, and stable_sort keeps students with identical text in group order.
    std::vector<TUczen *> students;
    for (const auto &s : m_grupa.students)
        students.push_back(s.get());
    QCollator collator;
    std::stable_sort(students.begin(), students.end(),
        [&](const TUczen *a, const TUczen *b) { return collator.compare(studentText(*a), studentText(*b)) < 0; });
    for (TUczen *s : students) {
        auto *item = new QListWidgetItem(studentText(*s), m_students);
        // The item holds a raw pointer into the group, which stays valid only while the group
        // keeps that student.
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void *>(s)));
    }
    // Assessments keep the group's order.
    for (const auto &a : m_grupa.assessments) {
        auto *item = new QListWidgetItem(a->displayName(), m_assessments);
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void *>(a.get())));
    }
}

void UczSingleFilePage::chooseFile()
{
    FileRequest request;
    request.title = QStringLiteral("Wybierz plik UCZ");
    request.filter = QStringLiteral("Pliki *.ucz (*.ucz);;Wszystkie pliki (*)");
    // The dialog starts in the folder of the last chosen file, or in the program folder before any
    // file was chosen.
    request.folder = m_path->text().isEmpty() ? ProgramFolder() : QFileInfo(m_path->text()).absolutePath();
    const QString path = m_picker.openFile(window(), request);
    // Cancelling clears the path, the names and the record, so a record read earlier cannot be
    // imported afterwards.
    if (path.isEmpty()) {
        m_path->clear();
        m_path->setToolTip(QString());
        m_firstName->clear();
        m_surname->clear();
        dropRecord();
        return;
    }
    loadFile(path);
}

void UczSingleFilePage::loadFile(const QString &path)
{
    m_path->setText(QDir::toNativeSeparators(path));
    // A long path shows only its end; the whole one is a hover away.
    m_path->setToolTip(m_path->text());
    // The old record goes first, so a failed read leaves none loaded and ready() is false.
    dropRecord();
    try {
        WaitCursor wait;
        // Only StreamReadError is caught here; any other exception leaves this method.
        m_record = WczytajUcz(path);
    } catch (const StreamReadError &e) {
        Log(LogLevel::Error, QStringLiteral("Import UCZ: ") + QString::fromUtf8(e.what()));
        ShowMessage(QStringLiteral("Plik jest uszkodzony lub ma nieprawidłowy format."),
            QStringLiteral("Błąd otwarcia pliku"), MessageKind::Warning);
        return;
    }
    m_firstName->setText(FromWin1250(m_record->imie));
    m_surname->setText(FromWin1250(m_record->nazwisko));
    // A null match from either lookup leaves that list with nothing selected, because
    // selectPointer clears the selection first.
    selectStudent(ZnajdzUczniaUcz(m_grupa, *m_record));
    selectAssessment(ZnajdzOceneDlaPliku(m_grupa, path));
    // Sent once both preselections are made, with the final readiness.
    emit readyChanged(ready());
}

void UczSingleFilePage::dropRecord()
{
    // Readiness is taken before dropping, so false is emitted only when it actually changes.
    const bool wasReady = ready();
    m_record.reset();
    if (wasReady)
        emit readyChanged(false);
}

namespace {

// Selects the item carrying the pointer, or none.
void selectPointer(QListWidget *list, const void *pointer)
{
    list->clearSelection();
    // A null pointer skips the loop and leaves the list unselected. setCurrentRow also selects the
    // row it moves to.
    for (int i = 0; pointer && i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).value<void *>() == pointer) {
            list->setCurrentRow(i);
            list->scrollToItem(list->item(i));
            return;
        }
}

} // namespace

void UczSingleFilePage::selectStudent(const TUczen *student)
{
    selectPointer(m_students, student);
}

void UczSingleFilePage::selectAssessment(const TOcena *assessment)
{
    selectPointer(m_assessments, assessment);
}

namespace {

void *selectedPointer(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    // Only the first selected item counts. An empty selection gives null, which makes ready()
    // false.
    return selected.isEmpty() ? nullptr : selected.first()->data(Qt::UserRole).value<void *>();
}

} // namespace

TUczen *UczSingleFilePage::selectedStudent() const
{
    return static_cast<TUczen *>(selectedPointer(m_students));
}

TOcena *UczSingleFilePage::selectedAssessment() const
{
    return static_cast<TOcena *>(selectedPointer(m_assessments));
}

bool UczSingleFilePage::ready() const
{
    return m_record && selectedStudent() && selectedAssessment();
}

bool UczSingleFilePage::hasPath() const
{
    return !m_path->text().isEmpty();
}

bool UczSingleFilePage::importInto(const TDokDokument *wzor)
{
    // The guard ensures that the record and both selections below are non-null before they are
    // dereferenced.
    if (!ready())
        return false;
    ImportujUczDoOceny(*selectedStudent(), *selectedAssessment(), wzor, *m_record);
    return true;
}

} // namespace werdana
