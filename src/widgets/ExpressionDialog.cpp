/*
 * Dialog that edits one assessment expression and hands it back through the static Edit. Edit
 * builds the dialog, and setExpression copies the stored values into the combos and the three text
 * edits. Edit then runs it with exec, and only when accept lets it close does applyTo write the
 * choices back. While the main text is typed, updatePreview formats it for two sample children.
 * Before closing, accept warns about template problems. An event filter on the text edits
 * remembers which one had focus last, so the case buttons insert their symbol there.
 */
#include "ExpressionDialog.h"

#include "widgets/DialogHelpers.h"

#include "core/Messages.h"
#include "core/Win1250.h"
#include "group/ExpressionCheck.h"
#include "group/Group.h"
#include "group/Formatter.h"

#include "widgets/SpellCheckedEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace werdana {

namespace {

// One case button: its caption with an ampersand before the mnemonic letter, the symbol it inserts
// and its tool tip.
struct CaseButton
{
    const char16_t *caption;
    const char *symbol;
    const char16_t *tip;
};

// Six entries, indexed in step with m_caseButtons and in the same order as the six name forms of
// GirlForms and BoyForms.
constexpr CaseButton CaseButtons[] = {
    {u"&mianownik", "$M", u"Wstawia $M: kto? co? (np. Ania, Jaś)"},
    {u"&dopełniacz", "$D", u"Wstawia $D: kogo? czego? (np. Ani, Jasia)"},
    {u"&celownik", "$C", u"Wstawia $C: komu? czemu? (np. Ani, Jasiowi)"},
    {u"&biernik", "$B", u"Wstawia $B: kogo? co? (np. Anię, Jasia)"},
    {u"&narzędnik", "$N", u"Wstawia $N: z kim? z czym? (np. Anią, Jasiem)"},
    {u"m&iejscownik", "$S", u"Wstawia $S: o kim? o czym? (np. Ani, Jasiu)"},
};

QPlainTextEdit *makeTextEdit(int lines, QWidget *parent)
{
    auto *edit = new QPlainTextEdit(parent);
    // Tab moves to the next control instead of typing a tab character.
    edit->setTabChangesFocus(true);
    // The texts are templates: "$" codes and gender choices are read as the
    // children will read them.
    EnableSpellChecking(edit, SpellChecker::TextKind::Expression);
    const int lineHeight = edit->fontMetrics().lineSpacing();
    // Height for the requested number of lines plus a margin: with a 16-pixel line spacing, 4
    // lines give 16 * 4 + 12 = 76 pixels.
    edit->setMinimumHeight(lineHeight * lines + 12);
    return edit;
}

// The two example children of the preview, with their name forms.
TList<TSerialString> NameForms(std::initializer_list<const char16_t *> forms)
{
    // Each form is converted to Win1250 and owned by a unique_ptr in the list; the order follows
    // the case buttons, mianownik first.
    TList<TSerialString> list;
    for (const char16_t *form : forms)
        list.push_back(std::make_unique<TSerialString>(ToWin1250(QString::fromUtf16(form))));
    return list;
}

const TList<TSerialString> &GirlForms()
{
    // Built on the first call and kept for the rest of the program.
    static const TList<TSerialString> forms = NameForms({u"Ola", u"Oli", u"Oli", u"Olę", u"Olą", u"Oli"});
    return forms;
}

const TList<TSerialString> &BoyForms()
{
    static const TList<TSerialString> forms = NameForms({u"Jan", u"Jana", u"Janowi", u"Jana", u"Janem", u"Janie"});
    return forms;
}

QString FormatFor(const QString &pattern, const TList<TSerialString> &forms, std::int32_t sex)
{
    // The subject points at the forms list, which must outlive the call; the static lists of
    // GirlForms and BoyForms do.
    const ExpressionSubject subject{sex, &forms};
    // The pattern is converted to Win1250 for FormatExpression, and the result back to a QString.
    return FromWin1250(FormatExpression(ToWin1250(pattern), subject, true, false));
}

QLabel *makeHelpLabel(const QString &html, QWidget *parent)
{
    auto *label = new QLabel(html, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    return label;
}

} // namespace

TWyrazenieOceniajace::TWyrazenieOceniajace(const TList<TEtapKsztal> *stages, const QString &fixedStageName,
    const TSkalaOcen *scale, QWidget *parent)
    : QDialog(parent), m_stages(stages), m_scale(scale)
{
    setWindowTitle(QStringLiteral("Wyrażenie oceniające"));
    setObjectName(QStringLiteral("TWyrazenieOceniajace"));

    m_stage = new QComboBox(this);
    m_stage->setObjectName(QStringLiteral("EtapKsztalcenia"));
    m_stage->setMinimumContentsLength(20);
    // With a stage list, index 0 stands for all stages and stage i sits at index i + 1;
    // setExpression and applyTo rely on this offset.
    if (m_stages) {
        m_stage->setPlaceholderText(QStringLiteral("wybierz etap"));
        m_stage->addItem(QStringLiteral("<wszystkie>"));
        for (const auto &stage : *m_stages)
            m_stage->addItem(FromWin1250(stage->name));
    } else {
        // Without a list the combo only shows the given name and is disabled, so accept skips its
        // check and applyTo leaves the stage unchanged.
        m_stage->addItem(fixedStageName);
        m_stage->setCurrentIndex(0);
        m_stage->setEnabled(false);
    }

    m_grade = new QComboBox(this);
    m_grade->setObjectName(QStringLiteral("StopienSkali"));
    m_grade->setMinimumContentsLength(20);
    if (m_scale) {
        // Grade n of the scale sits at index n - 1; the placeholder shows while nothing is chosen.
        m_grade->setPlaceholderText(QStringLiteral("wybierz ocenę"));
        for (const auto &grade : m_scale->grades)
            m_grade->addItem(FromWin1250(grade->Tekst));
    } else {
        // Disabled and empty: accept does not ask for a grade and applyTo keeps the old one.
        m_grade->setEnabled(false);
    }

    m_text = makeTextEdit(4, this);
    m_text->setObjectName(QStringLiteral("Tresc"));
    m_parentsAdvice = makeTextEdit(3, this);
    m_parentsAdvice->setObjectName(QStringLiteral("ZaleceniaRodzicow"));
    m_studentAdvice = makeTextEdit(3, this);
    m_studentAdvice->setObjectName(QStringLiteral("ZaleceniaUcznia"));
    // The filter sees focus entering each edit and records it in m_lastText for the case buttons.
    for (QPlainTextEdit *edit : {m_text, m_parentsAdvice, m_studentAdvice})
        edit->installEventFilter(this);

    // What the sentence will look like on a certificate, as it is typed.
    m_girlPreview = new QLabel(this);
    m_girlPreview->setObjectName(QStringLiteral("PodgladDziewczynka"));
    m_boyPreview = new QLabel(this);
    m_boyPreview->setObjectName(QStringLiteral("PodgladChlopiec"));
    for (QLabel *preview : {m_girlPreview, m_boyPreview}) {
        preview->setWordWrap(true);
        // Plain text, so characters of the template such as '<' are shown as typed and not read as
        // markup.
        preview->setTextFormat(Qt::PlainText);
        preview->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // Only the main text feeds the preview; the advice edits do not.
    connect(m_text, &QPlainTextEdit::textChanged, this, &TWyrazenieOceniajace::updatePreview);

    auto *stageLabel = new QLabel(QStringLiteral("&Etap kształcenia:"), this);
    stageLabel->setBuddy(m_stage);
    auto *gradeLabel = new QLabel(QStringLiteral("&Stopień skali:"), this);
    gradeLabel->setBuddy(m_grade);
    auto *textLabel = new QLabel(QStringLiteral("&Treść wyrażenia oceniającego"), this);
    textLabel->setBuddy(m_text);
    auto *parentsLabel = new QLabel(QStringLiteral("Zalecenia dla &rodziców"), this);
    parentsLabel->setBuddy(m_parentsAdvice);
    auto *studentLabel = new QLabel(QStringLiteral("Zalecenia dla &ucznia"), this);
    studentLabel->setBuddy(m_studentAdvice);

    auto *choices = new QGridLayout;
    choices->addWidget(stageLabel, 0, 0);
    choices->addWidget(m_stage, 0, 1);
    choices->addWidget(gradeLabel, 1, 0);
    choices->addWidget(m_grade, 1, 1);
    choices->setColumnStretch(2, 1);

    auto *buttons = new QHBoxLayout;
    for (std::size_t i = 0; i < m_caseButtons.size(); ++i) {
        // CaseButtons and m_caseButtons both hold six entries, so i stays in range of both.
        const CaseButton &b = CaseButtons[i];
        auto *button = new QPushButton(QString::fromUtf16(b.caption), this);
        button->setToolTip(QString::fromUtf16(b.tip));
        // Not an auto-default button, so Enter in the dialog does not press it.
        button->setAutoDefault(false);
        const QString symbol = QString::fromLatin1(b.symbol);
        // Each lambda captures its own symbol by value.
        connect(button, &QPushButton::clicked, this, [this, symbol] { insertCaseSymbol(symbol); });
        buttons->addWidget(button);
        m_caseButtons[i] = button;
    }
    buttons->addStretch();

    auto *help = new QFrame(this);
    help->setFrameShape(QFrame::StyledPanel);
    auto *helpLayout = new QVBoxLayout(help);
    helpLayout->addWidget(makeHelpLabel(
        QStringLiteral("Aby program mógł rozróżnić płeć osoby, wpisz formę rodzajową [żeńską/męską] dla "
                       "przymiotników, przysłówków, czasowników i zaimków. Przykłady:<br>"
                       "<i>$M zawsze jest zdyscyplinowan[a/y] i posłuszn[a/y].</i><br>"
                       "<i>$M sam[a/] stara się uważać i nie przeszkadza innym w pracy.</i>"),
        help));
    helpLayout->addWidget(makeHelpLabel(
        QStringLiteral("Aby program mógł odmieniać imię lub określenie osoby w odpowiednim przypadku, użyj "
                       "właściwego symbolu, np. $M, naciskając odpowiedni przycisk poniżej."),
        help));
    helpLayout->addLayout(buttons);

    auto *box = OkCancelButtons(this);

    auto *preview = new QFrame(this);
    preview->setObjectName(QStringLiteral("Podglad"));
    preview->setFrameShape(QFrame::StyledPanel);
    auto *previewLayout = new QGridLayout(preview);
    previewLayout->setContentsMargins(6, 4, 6, 4);
    auto *girlLabel = new QLabel(QStringLiteral("Dla dziewczynki (Ola):"), preview);
    auto *boyLabel = new QLabel(QStringLiteral("Dla chłopca (Jan):"), preview);
    for (QLabel *label : {girlLabel, boyLabel})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The previews have no buddy labels, so their accessible names are copied from the labels
    // beside them.
    m_girlPreview->setAccessibleName(girlLabel->text());
    m_boyPreview->setAccessibleName(boyLabel->text());
    previewLayout->addWidget(girlLabel, 0, 0);
    previewLayout->addWidget(m_girlPreview, 0, 1);
    previewLayout->addWidget(boyLabel, 1, 0);
    previewLayout->addWidget(m_boyPreview, 1, 1);
    previewLayout->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addSpacing(6);
    layout->addWidget(textLabel);
    layout->addWidget(m_text, 2);
    layout->addWidget(preview);
    layout->addWidget(help);
    layout->addSpacing(6);
    layout->addWidget(parentsLabel);
    layout->addWidget(m_parentsAdvice, 1);
    layout->addWidget(studentLabel);
    layout->addWidget(m_studentAdvice, 1);
    layout->addWidget(box);

    // Focus runs stage, grade, text, the six case buttons, then the two advice edits, although the
    // help frame holding the buttons lies below the preview.
    setTabOrder(m_stage, m_grade);
    setTabOrder(m_grade, m_text);
    QWidget *previous = m_text;
    for (QPushButton *button : m_caseButtons) {
        setTabOrder(previous, button);
        previous = button;
    }
    setTabOrder(previous, m_parentsAdvice);
    setTabOrder(m_parentsAdvice, m_studentAdvice);

    m_stage->setAccessibleName(QStringLiteral("Etap kształcenia"));
    m_grade->setAccessibleName(QStringLiteral("Stopień skali"));
    m_text->setAccessibleName(QStringLiteral("Treść wyrażenia oceniającego"));
    m_parentsAdvice->setAccessibleName(QStringLiteral("Zalecenia dla rodziców"));
    m_studentAdvice->setAccessibleName(QStringLiteral("Zalecenia dla ucznia"));
    for (QPushButton *button : m_caseButtons)
        button->setAccessibleName(button->text().remove(QLatin1Char('&')));

    // Fills the previews for the empty text; later changes arrive through textChanged.
    updatePreview();
    resize(640, 620);
}

void TWyrazenieOceniajace::updatePreview()
{
    const QString pattern = m_text->toPlainText();
    m_girlPreview->setText(FormatFor(pattern, GirlForms(), SexFemale));
    m_boyPreview->setText(FormatFor(pattern, BoyForms(), SexMale));
}

QString TWyrazenieOceniajace::girlPreview() const
{
    return m_girlPreview->text();
}

QString TWyrazenieOceniajace::boyPreview() const
{
    return m_boyPreview->text();
}

void TWyrazenieOceniajace::setExpression(const TWyrazenieOcen &expression)
{
    if (m_stages) {
        // -1 leaves the placeholder showing when the stage is not in the list, so accept asks for
        // a choice.
        int index = -1;
        if (expression.stage == AllStages)
            index = 0;
        else if (const int i = IndexOfNumer(*m_stages, expression.stage); i >= 0)
            index = i + 1;
        m_stage->setCurrentIndex(index);
    }
    if (m_scale)
        m_grade->setCurrentIndex(expression.grade >= 1 && expression.grade <= m_grade->count() ? expression.grade - 1
                                                                                               : -1);
    m_text->setPlainText(FromWin1250(expression.text));
    m_parentsAdvice->setPlainText(FromWin1250(expression.parentsAdvice));
    m_studentAdvice->setPlainText(FromWin1250(expression.studentAdvice));
    // The caret goes to the end of each text, ready for further typing.
    for (QPlainTextEdit *edit : {m_text, m_parentsAdvice, m_studentAdvice})
        edit->moveCursor(QTextCursor::End);
    m_text->setFocus();
}

void TWyrazenieOceniajace::applyTo(TWyrazenieOcen &expression) const
{
    if (m_stage->isEnabled()) {
        const int index = m_stage->currentIndex();
        // Maps back through the same offset: index 0 is all stages and index k in 1..size is stage
        // k - 1; anything else, such as -1, gives NoStage.
        if (index == 0)
            expression.stage = AllStages;
        else if (index > 0 && m_stages && std::size_t(index) <= m_stages->size())
            expression.stage = (*m_stages)[std::size_t(index - 1)]->Numer;
        else
            expression.stage = NoStage;
    }
    if (m_grade->isEnabled())
        expression.grade = m_grade->currentIndex() + 1;
    expression.text = ToWin1250(m_text->toPlainText());
    expression.parentsAdvice = ToWin1250(m_parentsAdvice->toPlainText());
    expression.studentAdvice = ToWin1250(m_studentAdvice->toPlainText());
}

bool TWyrazenieOceniajace::Edit(TWyrazenieOcen &expression, const TList<TEtapKsztal> *stages,
    const QString &fixedStageName, const TSkalaOcen *scale, QWidget *parent)
{
    // Modal and on the stack, so the dialog is gone when Edit returns.
    TWyrazenieOceniajace dialog(stages, fixedStageName, scale, parent);
    dialog.setExpression(expression);
    // Cancel leaves expression untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.applyTo(expression);
    return true;
}

void TWyrazenieOceniajace::accept()
{
    // Checks run in the order stage, grade, template; the first failure moves focus to its control
    // and keeps the dialog open.
    if (m_stage->isEnabled() && m_stage->currentIndex() < 0) {
        ShowMessage(QStringLiteral("Należy wybrać etap kształcenia."), QStringLiteral("Informacja"),
            MessageKind::Information);
        m_stage->setFocus();
        return;
    }
    if (m_grade->isEnabled() && m_grade->currentIndex() < 0) {
        ShowMessage(QStringLiteral("Należy wybrać ocenę."), QStringLiteral("Informacja"), MessageKind::Information);
        m_grade->setFocus();
        return;
    }
    if (!confirmTemplateProblems())
        return;
    QDialog::accept();
}

bool TWyrazenieOceniajace::confirmTemplateProblems()
{
    // Only the main text is checked; the advice texts are not.
    const std::vector<TemplateProblem> problems = CheckExpressionTemplate(m_text->toPlainText());
    if (problems.empty())
        return true;
    QString text = QStringLiteral("Wyrażenie może zostać wydrukowane inaczej, niż zamierzasz:\r\n");
    for (const TemplateProblem &problem : problems)
        text += QStringLiteral("\r\n• ") + DescribeTemplateProblem(problem);
    text += QStringLiteral("\r\n\r\nCzy mimo to zatwierdzić wyrażenie?");
    // No is the default answer, so pressing Enter answers No.
    if (ShowMessage(text, QStringLiteral("Ostrzeżenie"), MessageKind::Warning, MessageButtons::YesNo,
            MessageResult::No)
        == MessageResult::Yes)
        return true;
    QTextCursor cursor = m_text->textCursor();
    // On No the caret goes to the first problem reported, and the dialog stays open because accept
    // sees false.
    cursor.setPosition(problems.front().position);
    m_text->setTextCursor(cursor);
    m_text->setFocus();
    return false;
}

bool TWyrazenieOceniajace::eventFilter(QObject *watched, QEvent *event)
{
    // Only the three edits are watched, so the cast yields one of them; clicking a case button
    // later takes focus away but leaves this record.
    if (event->type() == QEvent::FocusIn)
        m_lastText = qobject_cast<QPlainTextEdit *>(watched);
    // The event is passed on unchanged.
    return QDialog::eventFilter(watched, event);
}

void TWyrazenieOceniajace::insertCaseSymbol(const QString &symbol)
{
    // Nothing happens before any edit has had focus.
    if (!m_lastText)
        return;
    // Inserted at that edit's cursor, after which focus returns there to continue typing.
    m_lastText->insertPlainText(symbol);
    m_lastText->setFocus();
}

} // namespace werdana
