/*
 * Composes the summary text as lines: a header, then sections in a fixed order. Certificate
 * sections read the student's stored certificate values for the assessment. Scheme sections come
 * from AssessmentWalk, which visits the element tree once and feeds four SentenceText buffers,
 * each with its own count of sentences modulo five. The walk works in Windows-1250 bytes, and
 * conversion to QString happens only when sections are added.
 */
#include "mainwindow/summary/models/SummaryComposer.h"

#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/Formatter.h"
#include "group/Group.h"
#include "group/GroupOperations.h"

#include <QRegularExpression>

namespace werdana {

namespace {

// One of the four texts with its own sentence counter: the subject of
// every fifth sentence is named, the four between start with their verb.
class SentenceText
{
public:
    explicit SentenceText(bool wanted) : m_wanted(wanted) {}

    bool wanted() const { return m_wanted; }
    std::string &text() { return m_text; }

    // Adds the break only after some text, so a text never starts with blank lines and an unwanted
    // text stays empty.
    void paragraphBreak()
    {
        if (m_wanted && !m_text.empty())
            m_text += "\r\n\r\n";
    }

    // A sentence that always counts, empty or not.
    void addSentence(std::string_view pattern, const ExpressionSubject &subject, bool useNameForms)
    {
        if (m_wanted) {
            // The last argument is false on sentence 0 of each run of five and true on the other
            // four, so counts 0, 1, 2, 3, 4, 0… give false, true, true, true, true, false….
            AppendExpression(m_text, pattern, subject, useNameForms, m_counter != 0);
            m_text += ' ';
        }
        // The counter advances even for an unwanted or empty sentence, as the comment above says.
        advance();
    }

    // A recommendation: counts only when it says something.
    void addAdvice(std::string_view pattern, const ExpressionSubject &subject, bool useNameForms)
    {
        if (!m_wanted)
            return;
        // The sentence is formatted before the emptiness check, so an empty recommendation leaves
        // both the text and the counter unchanged.
        const std::string sentence = FormatExpression(pattern, subject, useNameForms, m_counter != 0);
        if (sentence.empty())
            return;
        m_text += sentence;
        m_text += ' ';
        advance();
    }

private:
    void advance() { m_counter = (m_counter + 1) % 5; }

    bool m_wanted;
    int m_counter = 0;
    std::string m_text;
};

class AssessmentWalk
{
public:
    // The four wanted flags are copied into the four SentenceText buffers; later choice changes do
    // not reach a walk already built.
    AssessmentWalk(const TOcena &assessment, const TUczen &student, const std::array<bool, SchemeItemCount> &wanted,
        bool useNameForms)
        : m_stage(assessment.stage), m_student(student.Numer), m_subject(SubjectOf(student)),
          m_useNameForms(useNameForms), m_requirements(wanted[Requirements]), m_expressions(wanted[Expressions]),
          m_parents(wanted[ParentsAdvice]), m_pupil(wanted[StudentAdvice])
    {
    }

    void run(const TOcena &assessment)
    {
        // Each top-level element is preceded by a paragraph break, which only appears once a
        // buffer already holds text.
        for (const auto &top : assessment.elements) {
            for (SentenceText *text : {&m_requirements, &m_expressions, &m_parents, &m_pupil})
                text->paragraphBreak();
            visit(*top);
        }
    }

    AssessmentWalkTexts take()
    {
        // Moves the texts out, so take() gives the texts only once and only after run().
        return {std::move(m_requirements.text()), std::move(m_expressions.text()), std::move(m_parents.text()),
            std::move(m_pupil.text())};
    }

private:
    void visit(const TOcenaElementSch &element)
    {
        // Only an assignment in the assessed state adds text. Children are still visited when the
        // parent adds nothing.
        const TPrzypisanieOcen *assignment = FindAssignment(element, m_student);
        if (assignment && assignment->state == StateAssessed) {
            // The element's requirements at the assessment's stage are added once per element with
            // any tick, even when every tick is out of range.
            if (m_requirements.wanted() && !assignment->ticks.empty())
                for (const auto &requirement : element.requirements)
                    if (requirement->stage == m_stage)
                        m_requirements.addSentence(requirement->text, m_subject, m_useNameForms);
            // Each valid tick, in stored order, adds one expression sentence and at most one
            // advice sentence to each advice text.
            for (const std::int32_t position : assignment->ticks) {
                // A tick outside the list (a damaged file) says nothing.
                if (position < 0 || std::size_t(position) >= element.expressions.size())
                    continue;
                const TWyrazenieOcen &expression = *element.expressions[std::size_t(position)];
                m_expressions.addSentence(expression.text, m_subject, m_useNameForms);
                m_parents.addAdvice(expression.parentsAdvice, m_subject, m_useNameForms);
                m_pupil.addAdvice(expression.studentAdvice, m_subject, m_useNameForms);
            }
        }
        // Depth-first recursion: a parent's sentences come before those of its children.
        for (const auto &child : element.children)
            visit(*child);
    }

    std::int32_t m_stage;
    std::int32_t m_student;
    ExpressionSubject m_subject;
    bool m_useNameForms;
    SentenceText m_requirements;
    SentenceText m_expressions;
    SentenceText m_parents;
    SentenceText m_pupil;
};

void AddSection(QStringList &lines, const char *heading, const QString &text)
{
    // Built once. CRLF is tried before CR and LF, so "\r\n" counts as one break, not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // Headings are UTF-8 literals, while section texts arrive already converted.
    lines.append(QString::fromUtf8(heading));
    lines.append(QString());
    // An empty text splits into one empty string, so an empty section still gives heading, empty,
    // empty, empty.
    lines.append(text.split(lineBreak));
    lines.append(QString());
}

} // namespace

AssessmentWalkTexts WalkAssessment(const TOcena &assessment, const TUczen &student,
    const std::array<bool, SchemeItemCount> &wanted, bool useNameForms)
{
    AssessmentWalk walk(assessment, student, wanted, useNameForms);
    walk.run(assessment);
    return walk.take();
}

QStringList SummaryHeaderLines(const TWerdana &group, const TOcena &assessment, const TUczen &student)
{
    return {QStringLiteral("GRUPA: ") + FromWin1250(group.name),
        QStringLiteral("OCENA: ") + FromWin1250(assessment.name),
        QStringLiteral("UCZEŃ: ") + FromWin1250(student.pd(PdImie)) + QLatin1Char(' ') + FromWin1250(student.pd(PdNazwisko)),
        QString()};
}

QStringList SummarySectionLines(const SummaryChoice &choice, const TOcena &assessment, const TUczen &student,
    bool useNameForms)
{
    // With no certificate data for this assessment, every certificate section gets an empty text.
    const TUczenWypDok *data = StudentCertificateData(student, assessment.Numer);
    const auto value = [data](const char *name) {
        return data ? FromWin1250(GetValue(data->values, name)) : QString();
    };
    QStringList lines;
    // The sections go in this order: behaviour, compulsory, the four scheme sections, additional,
    // individual, achievements.
    if (choice.certificate[Behaviour])
        AddSection(lines, "ZACHOWANIE", value("zachowanie"));
    if (choice.certificate[Compulsory])
        AddSection(lines, "OBOWIĄZKOWE ZAJĘCIA EDUKACYJNE", value("obow_edukacyjne"));
    // The walk runs once, and only when at least one scheme item is ticked; all four scheme
    // sections share its result.
    if (choice.anyScheme()) {
        const AssessmentWalkTexts walk = WalkAssessment(assessment, student, choice.scheme, useNameForms);
        if (choice.scheme[Requirements])
            AddSection(lines, "WYMAGANIA / OCZEKIWANIA", FromWin1250(walk.requirements));
        if (choice.scheme[Expressions])
            AddSection(lines, "TREŚĆ OCENY", FromWin1250(walk.expressions));
        if (choice.scheme[ParentsAdvice])
            AddSection(lines, "ZALECENIA DLA RODZICÓW", FromWin1250(walk.parentsAdvice));
        if (choice.scheme[StudentAdvice])
            AddSection(lines, "ZALECENIA DLA UCZNIA", FromWin1250(walk.studentAdvice));
    }
    if (choice.certificate[Additional])
        AddSection(lines, "DODATKOWE ZAJĘCIA EDUKACYJNE", value("dod_edukacyjne"));
    if (choice.certificate[Individual])
        AddSection(lines, "INDYWIDUALNY PROGRAM LUB TOK NAUKI", value("ind_tok_nauki"));
    if (choice.certificate[Achievements])
        AddSection(lines, "SZCZEGÓLNE OSIĄGNIĘCIA", value("szczeg_osiag"));
    return lines;
}

QString ComposeSummary(const SummaryChoice &choice, const TWerdana &group, const TOcena &assessment,
    const TUczen &student, bool useNameForms)
{
    QStringList lines = SummaryHeaderLines(group, assessment, student);
    if (choice.any())
        lines.append(SummarySectionLines(choice, assessment, student, useNameForms));
    // The lines are joined with "\n" only, while the walk's own paragraph breaks were already
    // split into lines.
    return lines.join(QLatin1Char('\n'));
}

} // namespace werdana
