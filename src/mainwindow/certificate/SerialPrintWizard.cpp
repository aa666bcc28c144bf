/*
 * A four-page wizard prints certificates for many students: an introduction, a summary of the
 * settings, the student list, and a confirmation page with the job's options. The constructor
 * copies the group's students in list order into m_source. Each list item keeps its index into
 * m_source under Qt::UserRole, so moving rows and the external chooser both map back to the right
 * student. Finish on the confirmation page reaches print through validateCurrentPage. print builds
 * a TZadanieSeryjne from the controls, warns about overflowing texts and unknown words, prepares
 * the printer or PDF target, runs TWydrukSeryjny under a progress dialog, and records the outcome
 * in m_printed and m_lastError. Printing to a printer needs m_printDialog to be set.
 */
#include "mainwindow/certificate/SerialPrintWizard.h"

#include "certificate/CertificateBatch.h"
#include "certificate/Positions.h"
#include "certificate/TemplateSets.h"
#include "certificate/ui/CertificatePrinting.h"
#include "core/Config.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "core/Win1250.h"
#include "group/GroupDocument.h"
#include "group/StudentChooser.h"

#include "mainwindow/certificate/models/PrintSpellingCheck.h"
#include "spelling/SpellChecker.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace werdana {

namespace {

// Word wrap lets the long sentences of the pages fit the wizard's width.
QLabel *Text(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Gives the surname first, then the first name. Trimming removes the space left when one of them
// is empty.
QString StudentName(const TUczen &u)
{
    return (FromWin1250(u.pd(PdNazwisko)) + QLatin1Char(' ') + FromWin1250(u.pd(PdImie))).trimmed();
}

// The accessible name is the caption without its '&' mnemonic marks: "W &górę" becomes "W górę".
QPushButton *Button(const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    QString name = caption;
    button->setAccessibleName(name.remove(QLatin1Char('&')));
    return button;
}

// The student page is complete once a student is ticked.
class StudentsPage : public QWizardPage
{
public:
    // Keeps a reference to the wizard's m_students pointer rather than its value, because the page
    // is built before studentsPage creates the list.
    explicit StudentsPage(QListWidget *&list) : m_list(list) {}
    bool isComplete() const override
    {
        // A null list, or a list with nothing ticked, keeps Next disabled.
        for (int i = 0; m_list && i < m_list->count(); ++i)
            if (m_list->item(i)->checkState() == Qt::Checked)
                return true;
        return false;
    }
    // Emitting completeChanged makes QWizard ask isComplete again; the list's itemChanged signal
    // calls this.
    void changed() { emit completeChanged(); }

private:
    QListWidget *&m_list;
};

} // namespace

SerialPrintWizard::SerialPrintWizard(bool duplex, const TDokDokument &dokument, const QString &pictureFolder,
    TPozycjaPola &pozycje, GroupDocument &document, StudentChooser *chooser, QWidget *parent)
    : QWizard(parent), m_duplex(duplex), m_dokument(dokument), m_pictureFolder(pictureFolder), m_pozycje(pozycje),
      m_document(document), m_chooser(chooser)
{
    setWindowTitle(QStringLiteral("Kreator wydruku seryjnego"));
    setAccessibleName(windowTitle());
    setWizardStyle(QWizard::ClassicStyle);
    setButtonText(QWizard::BackButton, QStringLiteral("< Ws&tecz"));
    setButtonText(QWizard::NextButton, QStringLiteral("Dal&ej >"));
    setButtonText(QWizard::FinishButton, QStringLiteral("Dr&ukuj"));
    setButtonText(QWizard::CancelButton, QStringLiteral("Anuluj"));
    setOption(QWizard::NoBackButtonOnStartPage);
    // Without a group, m_source stays empty, so the student page has no items and can never be
    // completed.
    if (m_document.group())
        m_source = StudentsInListOrder(*m_document.group());

    addPage(introPage(duplex));
    addPage(settingsPage());
    addPage(studentsPage());
    // The id is kept so that validateCurrentPage can recognise the last page.
    m_confirmId = addPage(confirmPage(duplex));
    resize(560, 460);
}

SerialPrintWizard::~SerialPrintWizard() = default;

QWizardPage *SerialPrintWizard::introPage(bool duplex)
{
    auto *page = new QWizardPage(this);
    page->setTitle(duplex ? QStringLiteral("Dwustronny wydruk świadectw") : QStringLiteral("Wydruk pierwszych stron świadectw"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Text(duplex
            ? QStringLiteral("Jeśli posiadasz drukarkę obsługującą druk dwustronny (dupleksowy), możesz łatwo i szybko "
                             "wydrukować świadectwa dla całej klasy, bez każdorazowego przekładania giloszy w drukarce.")
            : QStringLiteral("Przy pomocy niniejszego kreatora można wydrukować naraz pierwsze strony świadectw dla wielu "
                             "uczniów. Drugie strony drukuje się metodą standardową, wkładając do drukarki każdorazowo "
                             "właściwy gilosz. Jest to konieczne dla zapewnienia poprawności wydruku."),
        page));
    layout->addStretch(1);
    return page;
}

QWizardPage *SerialPrintWizard::settingsPage()
{
    auto *page = new QWizardPage(this);
    page->setTitle(QStringLiteral("Weryfikacja ustawień programu"));
    auto *layout = new QVBoxLayout(page);
    const ConfigVariables &cfg = Cfg();
    QStringList lines;
    lines << QStringLiteral("Wzór świadectwa: %1").arg(TemplateDisplayName(cfg.zestawWzorow));
    lines << QStringLiteral("Sposób wydruku: %1").arg(cfg.drukNaGiloszu
            ? QStringLiteral("na czystym giloszu świadectwa (bez nadruku) – drukowany jest cały wzór")
            : QStringLiteral("na świadectwie z nadrukiem – drukowane są tylko wypełniane pola"));
    // Offsets are read for page indices 0 and 1 and shown with the vertical value's sign reversed.
    // The second page is listed only for duplex, because printing first pages alone never uses it.
    const QPoint first = m_pozycje.PrzesuniecieStrony(0);
    const QPoint second = m_pozycje.PrzesuniecieStrony(1);
    lines << QStringLiteral("Przesunięcie pierwszej strony: %1 mm w poziomie, %2 mm w pionie")
                 .arg(MmText(first.x(), QLatin1Char(',')), MmText(-first.y(), QLatin1Char(',')));
    if (m_duplex)
        lines << QStringLiteral("Przesunięcie drugiej strony: %1 mm w poziomie, %2 mm w pionie")
                     .arg(MmText(second.x(), QLatin1Char(',')), MmText(-second.y(), QLatin1Char(',')));
    lines << (cfg.nieUstawiajPapieru
            ? QStringLiteral("Rozmiar papieru, orientację i druk dwustronny ustawia się we właściwościach drukarki.")
            : QStringLiteral("Rozmiar papieru i orientację ustawia program."));
    layout->addWidget(Text(lines.join(QStringLiteral("\n\n")), page));
    layout->addWidget(Text(QStringLiteral("Jeśli coś się nie zgadza, przerwij kreatora i popraw ustawienia w "
                                          "konfiguracji programu lub w trybie pozycjonowania."),
        page));
    layout->addStretch(1);
    return page;
}

QWizardPage *SerialPrintWizard::studentsPage()
{
    auto *page = new StudentsPage(m_students);
    page->setTitle(QStringLiteral("Wybór uczniów"));
    auto *layout = new QVBoxLayout(page);
    auto *label = Text(QStringLiteral("Zaznacz uczniów, dla których świadectwa mają zostać wydrukowane. Przy pomocy "
                                      "strzałek można zmienić kolejność wydruku."),
        page);
    layout->addWidget(label);
    auto *row = new QHBoxLayout;
    m_students = new QListWidget(page);
    m_students->setAccessibleName(QStringLiteral("Uczniowie"));
    // Every student starts ticked. UserRole holds the index into m_source, which stays valid
    // however the rows are reordered.
    for (int i = 0; i < int(m_source.size()); ++i) {
        auto *item = new QListWidgetItem(StudentName(*m_source[std::size_t(i)]), m_students);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        item->setData(Qt::UserRole, i);
    }
    // Selecting the first row lets the up and down buttons act at once.
    if (m_students->count() > 0)
        m_students->setCurrentRow(0);
    row->addWidget(m_students, 1);
    auto *buttons = new QVBoxLayout;
    auto *up = Button(QStringLiteral("W &górę"), page);
    auto *down = Button(QStringLiteral("W &dół"), page);
    auto *all = Button(QStringLiteral("Zaznacz &wszystkich"), page);
    auto *none = Button(QStringLiteral("&Odznacz wszystkich"), page);
    buttons->addWidget(up);
    buttons->addWidget(down);
    buttons->addSpacing(12);
    buttons->addWidget(all);
    buttons->addWidget(none);
    // The choose button exists only when an external chooser was given to the wizard.
    if (m_chooser) {
        auto *choose = Button(QStringLiteral("Wy&bierz uczniów..."), page);
        buttons->addWidget(choose);
        connect(choose, &QPushButton::clicked, this, &SerialPrintWizard::chooseStudents);
    }
    buttons->addStretch(1);
    row->addLayout(buttons);
    layout->addLayout(row);
    connect(up, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveSelected(1); });
    const auto tickAll = [this](Qt::CheckState state) {
        for (int i = 0; i < m_students->count(); ++i)
            m_students->item(i)->setCheckState(state);
    };
    connect(all, &QPushButton::clicked, this, [=] { tickAll(Qt::Checked); });
    connect(none, &QPushButton::clicked, this, [=] { tickAll(Qt::Unchecked); });
    // itemChanged also fires for each item that tickAll changes, so completeness follows bulk
    // ticking too.
    connect(m_students, &QListWidget::itemChanged, page, [page] { page->changed(); });
    return page;
}

QWizardPage *SerialPrintWizard::confirmPage(bool duplex)
{
    auto *page = new QWizardPage(this);
    page->setTitle(QStringLiteral("Potwierdzenie"));
    page->setFinalPage(true);
    auto *layout = new QVBoxLayout(page);

    auto *organisation = new QGroupBox(QStringLiteral("&Organizacja wydruku"), page);
    auto *orgLayout = new QVBoxLayout(organisation);
    m_oneJob = new QRadioButton(QStringLiteral("Wszystkie świadectwa jako &jedno zadanie wydruku"), organisation);
    m_jobPerStudent = new QRadioButton(QStringLiteral("Każde świadectwo jako o&sobne zadanie wydruku"), organisation);
    m_oneJob->setChecked(true);
    orgLayout->addWidget(m_oneJob);
    orgLayout->addWidget(m_jobPerStudent);
    layout->addWidget(organisation);

    auto *turning = new QGroupBox(QStringLiteral("Odwracanie strony"), page);
    auto *turnLayout = new QVBoxLayout(turning);
    m_turning = new QButtonGroup(this);
    // The button ids are the QPrinter::DuplexMode values, so job() can cast checkedId straight
    // back. The group is hidden when printing first pages only, but its DuplexAuto default is
    // still read.
    const std::pair<QString, QPrinter::DuplexMode> modes[] = {
        {QStringLiteral("Ustalaj &automatycznie"), QPrinter::DuplexAuto},
        {QStringLiteral("Wokół &długiej krawędzi"), QPrinter::DuplexLongSide},
        {QStringLiteral("Wokół &krótkiej krawędzi"), QPrinter::DuplexShortSide},
    };
    for (const auto &[text, mode] : modes) {
        auto *radio = new QRadioButton(text, turning);
        m_turning->addButton(radio, int(mode));
        turnLayout->addWidget(radio);
    }
    m_turning->button(int(QPrinter::DuplexAuto))->setChecked(true);
    turning->setVisible(duplex);
    layout->addWidget(turning);

    auto *destination = new QGroupBox(QStringLiteral("Miejsce wydruku"), page);
    auto *destLayout = new QVBoxLayout(destination);
    // With no printers installed, the printer choice is disabled and PDF is preselected.
    const bool printers = !QPrinterInfo::availablePrinterNames().isEmpty();
    m_toPrinter = new QRadioButton(printers ? QStringLiteral("D&rukarka (wybierana w następnym oknie)")
                                            : QStringLiteral("D&rukarka – brak zainstalowanych drukarek"),
        destination);
    m_toPdf = new QRadioButton(QStringLiteral("Jeden plik &PDF:"), destination);
    m_toPrinter->setEnabled(printers);
    (printers ? m_toPrinter : m_toPdf)->setChecked(true);
    auto *fileRow = new QHBoxLayout;
    m_pdfFile = new QLineEdit(destination);
    m_pdfFile->setAccessibleName(QStringLiteral("Plik PDF"));
    m_pdfFile->setText(QDir(SpecialFolder(SpecialFolderId::Documents)).filePath(QStringLiteral("swiadectwa.pdf")));
    auto *browse = Button(QStringLiteral("W&ybierz..."), destination);
    fileRow->addWidget(m_pdfFile, 1);
    fileRow->addWidget(browse);
    destLayout->addWidget(m_toPrinter);
    destLayout->addWidget(m_toPdf);
    destLayout->addLayout(fileRow);
    layout->addWidget(destination);
    layout->addStretch(1);
    // The file field is enabled only while PDF is chosen. Picking a file with browse also switches
    // to PDF.
    const auto pdfState = [this] {
        m_pdfFile->setEnabled(m_toPdf->isChecked());
    };
    pdfState();
    connect(m_toPdf, &QRadioButton::toggled, this, pdfState);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz świadectwa jako PDF"),
            m_pdfFile->text(), QStringLiteral("Pliki PDF (*.pdf)"));
        if (!path.isEmpty()) {
            m_pdfFile->setText(path);
            m_toPdf->setChecked(true);
        }
    });
    return page;
}

// Takes the current row out and inserts it at row plus step: row 2 with step -1 moves to row 1.
// Nothing happens at either end or without a current row. The tick and the stored index travel
// with the item.
void SerialPrintWizard::moveSelected(int step)
{
    const int row = m_students->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= m_students->count())
        return;
    QListWidgetItem *item = m_students->takeItem(row);
    m_students->insertItem(target, item);
    m_students->setCurrentRow(target);
}

// Entries use m_source indices as ids and names converted to Win1250. On acceptance every row's
// tick is overwritten from isChosen by its stored index. On cancel the ticks stay as they were.
void SerialPrintWizard::chooseStudents()
{
    if (!m_chooser)
        return;
    std::vector<ChooserEntry> entries;
    for (int i = 0; i < int(m_source.size()); ++i)
        entries.push_back({i, ToWin1250(StudentName(*m_source[std::size_t(i)]))});
    if (!m_chooser->choose(entries))
        return;
    for (int row = 0; row < m_students->count(); ++row) {
        QListWidgetItem *item = m_students->item(row);
        item->setCheckState(m_chooser->isChosen(item->data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked);
    }
}

// Returns the ticked students in the list's current order, which is the print order. Out-of-range
// stored indices are skipped.
std::vector<TUczen *> SerialPrintWizard::chosenStudents() const
{
    std::vector<TUczen *> chosen;
    for (int row = 0; row < m_students->count(); ++row) {
        const QListWidgetItem *item = m_students->item(row);
        const int index = item->data(Qt::UserRole).toInt();
        if (item->checkState() == Qt::Checked && index >= 0 && index < int(m_source.size()))
            chosen.push_back(m_source[std::size_t(index)]);
    }
    return chosen;
}

// PlikPdf is filled only for PDF output, and ".pdf" is appended when missing in any letter case:
// "klasa" becomes "klasa.pdf", while "X.PDF" is kept. An empty PlikPdf therefore means the
// printer.
TZadanieSeryjne SerialPrintWizard::job() const
{
    TZadanieSeryjne job;
    job.Uczniowie = chosenStudents();
    job.Ocena = m_document.currentAssessment();
    job.TylkoPierwszeStrony = !m_duplex;
    job.OsobneZadania = m_jobPerStudent->isChecked();
    if (m_toPdf->isChecked()) {
        job.PlikPdf = m_pdfFile->text().trimmed();
        if (!job.PlikPdf.isEmpty() && !job.PlikPdf.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            job.PlikPdf += QStringLiteral(".pdf");
    }
    job.Odwracanie = QPrinter::DuplexMode(m_turning->checkedId());
    return job;
}

// Only the confirmation page prints. Returning false keeps the wizard open on that page, so Finish
// closes it only when print returns true.
bool SerialPrintWizard::validateCurrentPage()
{
    if (currentId() != m_confirmId)
        return QWizard::validateCurrentPage();
    return print();
}

bool SerialPrintWizard::print()
{
    TZadanieSeryjne zadanie = job();
    // An empty selection returns false with no message.
    if (zadanie.Uczniowie.empty())
        return false;
    if (m_toPdf->isChecked() && zadanie.PlikPdf.isEmpty()) {
        ShowMessage(QStringLiteral("Podaj nazwę pliku PDF."), QStringLiteral("Informacja"), MessageKind::Information);
        return false;
    }
    TWydrukSeryjny wydruk(m_dokument, m_pictureFolder, m_pozycje, TUstawieniaWydruku::ZKonfiguracji());

    // Texts that do not fit would be cut on paper: say so first.
    std::vector<TUczen *> overflowing;
    {
        WaitCursor wait;
        // Overflowing texts are looked for before anything is printed, under a wait cursor.
        overflowing = wydruk.Przepelnione(zadanie);
    }
    QStringList unknownWords;
    SpellChecker *checker = SpellChecker::instance();
    // The spelling check runs only when a checker instance exists and both a group and a current
    // assessment are set.
    if (checker && m_document.group() && m_document.currentAssessment()) {
        WaitCursor wait;
        unknownWords = UnknownWordLines(*checker, *m_document.group(), *m_document.currentAssessment(), zadanie.Uczniowie);
    }
    if (!overflowing.empty() || !unknownWords.isEmpty()) {
        QStringList parts;
        if (!overflowing.empty()) {
            QStringList names;
            for (const TUczen *u : overflowing)
                names << QStringLiteral("• ") + StudentName(*u);
            parts << QStringLiteral("Teksty na świadectwach tych uczniów nie mieszczą się w polach:\n\n%1")
                         .arg(names.join(QLatin1Char('\n')));
        }
        if (!unknownWords.isEmpty())
            parts << QStringLiteral("Na świadectwach tych uczniów są słowa nieznane słownikowi (możliwe błędy "
                                    "pisowni):\n\n%1")
                         .arg(unknownWords.join(QLatin1Char('\n')));
        const QString text = parts.join(QStringLiteral("\n\n")) +
            QStringLiteral("\n\nCzy mimo to drukować? Wybierz „Nie”, aby wrócić i poprawić świadectwa.");
        // No is the default button. Any answer but Yes returns false, leaving the user on the page
        // to go back and correct.
        if (ShowMessage(text, QStringLiteral("Pytanie"), MessageKind::Question, MessageButtons::YesNo,
                MessageResult::No)
            != MessageResult::Yes)
            return false;
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Świadectwa"));
    // For a printer, PrzygotujDrukarke runs before the dialog and again after it is accepted. A
    // missing m_printDialog, or a cancelled dialog, returns false.
    if (zadanie.PlikPdf.isEmpty()) {
        PrzygotujDrukarke(printer, m_dokument, TUstawieniaWydruku::ZKonfiguracji());
        if (!m_printDialog || !m_printDialog(printer))
            return false;
        PrzygotujDrukarke(printer, m_dokument, TUstawieniaWydruku::ZKonfiguracji());
    } else {
        // For PDF output no dialog is shown; the target path is passed to SetAsideOldFile before
        // printing.
        SetAsideOldFile(zadanie.PlikPdf);
    }

    QProgressDialog progress(QStringLiteral("Drukowanie świadectw..."), QStringLiteral("Przerwij"), 0,
        int(zadanie.Uczniowie.size()), this);
    progress.setWindowTitle(QStringLiteral("Kreator wydruku seryjnego"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // While done is below total, the label names the next student as done+1 of total.
    // processEvents keeps the dialog responsive so "Przerwij" can register, and returning false
    // asks Drukuj to stop.
    const TWynikSeryjny wynik = wydruk.Drukuj(printer, zadanie, [&](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        if (done < total)
            progress.setLabelText(QStringLiteral("Drukowanie świadectwa %1 z %2: %3")
                                      .arg(done + 1)
                                      .arg(total)
                                      .arg(StudentName(*zadanie.Uczniowie[std::size_t(done)])));
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    progress.close();
    // The results are stored before branching, so the caller can read them after an error or a
    // cancelled run too.
    m_printed = wynik.Wydrukowani;
    m_lastError = wynik.Blad.Powod;
    // An error is reported and keeps the wizard open. A cancelled run reports how many
    // certificates were printed and still returns true, which closes the wizard.
    if (wynik.Blad.Jest()) {
        ZglosBladWydruku(wynik.Blad);
        return false;
    }
    if (wynik.Przerwano) {
        ShowMessage(QStringLiteral("Wydruk przerwano. Wydrukowano świadectw: %1.").arg(wynik.Wydrukowani),
            QStringLiteral("Informacja"), MessageKind::Information);
        return true;
    }
    return true;
}

} // namespace werdana
