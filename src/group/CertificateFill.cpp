/*
 * For each key in CertificateSections, a fresh SectionComposer takes every top-level element whose
 * section key matches exactly, walks each element's tree in pre-order, and formats the ticked
 * expressions of its assessed assignments into one text. ComposeCertificateFields only reads,
 * StoreCertificateFields only writes, and FillFields runs them in that order, so a throw while
 * composing leaves the student unchanged. A composer's sentence counter is not reset between
 * trees, so when several elements are linked to one section the rhythm of naming the student
 * carries on from one element into the next.
 */
#include "CertificateFill.h"

#include "core/Errors.h"
#include "group/CertificateValues.h"
#include "group/Formatter.h"
#include "group/GroupOperations.h"

namespace werdana {

namespace {

// Writes the sentences of one section. Every fifth sentence after the first
// names the student again; the ones between start with their verb.
class SectionComposer
{
public:
    // SubjectOf keeps a pointer to the student's nameForms, so the student must outlive the
    // composer.
    SectionComposer(const TUczen &student, bool useNameForms)
        : m_student(student.Numer), m_subject(SubjectOf(student)), m_useNameForms(useNameForms)
    {
    }

    // The element first, then its children, whatever their own links say.
    void addTree(const TOcenaElementSch &top)
    {
        // Only the visit order is cleared here; m_counter, m_sentences and m_text keep running
        // across trees of the same section.
        m_order.clear();
        collectPreOrder(top);
        for (const TOcenaElementSch *element : m_order) {
            // The same rule as the grading view: the student's first
            // assignment in the element counts (a damaged or foreign file may
            // hold more than one).
            const TPrzypisanieOcen *assignment = FindAssignment(*element, m_student);
            // Ticks are formatted in their stored order, and a tick that appears twice gives its
            // sentence twice; assignments in any other state add nothing.
            if (assignment && assignment->state == StateAssessed)
                for (const std::int32_t tick : assignment->ticks)
                    addSentence(*element, tick);
        }
    }

    // Moves the text out, so it is meant to be taken once, after the last addTree.
    std::string takeText() { return std::move(m_text); }
    int sentences() const { return m_sentences; }

private:
    void collectPreOrder(const TOcenaElementSch &element)
    {
        m_order.push_back(&element);
        for (const auto &child : element.children)
            collectPreOrder(*child);
    }

    void addSentence(const TOcenaElementSch &element, std::int32_t position)
    {
        // A throw here leaves the partial text behind, but ComposeCertificateFields lets it
        // propagate, so that text is never stored.
        if (position < 0 || std::size_t(position) >= element.expressions.size())
            throw WerdanaError("Ticked expression " + std::to_string(position) + " is outside the expression list of "
                               "element " + std::to_string(element.Numer));
        // The counter runs 0,1,2,3,4,0…, so sentences 1, 6 and 11 keep their subject. Only a "$M"
        // at the very start of the template is dropped; other "$" forms still print.
        const bool omitSubject = m_counter != 0;
        AppendExpression(m_text, element.expressions[std::size_t(position)]->text, m_subject, m_useNameForms,
            omitSubject);
        // The blank follows even an expression that formats to nothing, and the counter and the
        // sentence count still advance for it.
        m_text += ' ';
        m_counter = (m_counter + 1) % 5;
        ++m_sentences;
    }

    std::int32_t m_student;
    ExpressionSubject m_subject;
    bool m_useNameForms;
    int m_counter = 0;
    int m_sentences = 0;
    std::string m_text;
    std::vector<const TOcenaElementSch *> m_order;
};

} // namespace

const std::array<QString, CertificateSectionCount> &CertificateSectionDisplayNames()
{
    // Built once on first call; its order must match CertificateSections, because callers index
    // both arrays with the same number.
    static const std::array<QString, CertificateSectionCount> names = {
        QStringLiteral("zachowanie"),
        QStringLiteral("obowiązkowe zajęcia edukacyjne"),
        QStringLiteral("dodatkowe zajęcia edukacyjne"),
        QStringLiteral("indywidualny tok nauki"),
        QStringLiteral("szczególne osiągnięcia"),
    };
    return names;
}

int CertificateSectionIndex(std::string_view key)
{
    // Linear search over the section keys; -1 marks a key that links to no section.
    for (int i = 0; i < CertificateSectionCount; ++i)
        if (key == CertificateSections[std::size_t(i)])
            return i;
    return -1;
}

int CountLinkedElements(const TOcena &assessment)
{
    int count = 0;
    // Only top-level links count; a child's own section key is ignored here, just as addTree takes
    // children regardless of their links.
    for (const auto &element : assessment.elements)
        if (CertificateSectionIndex(element->section) >= 0)
            ++count;
    return count;
}

CertificateFieldTexts ComposeCertificateFields(const TUczen &student, const TOcena &assessment, bool useNameForms)
{
    CertificateFieldTexts result;
    for (int i = 0; i < CertificateSectionCount; ++i) {
        const std::string_view key = CertificateSections[std::size_t(i)];
        SectionComposer composer(student, useNameForms);
        // An element whose key matches no section is skipped by every pass of this loop.
        for (const auto &element : assessment.elements)
            if (element->section == key)
                composer.addTree(*element);
        result.texts[std::size_t(i)] = composer.takeText();
        result.sentences += composer.sentences();
    }
    return result;
}

void StoreCertificateFields(TUczen &student, std::int32_t assessmentNumer, CertificateFieldTexts fields)
{
    // When the record is new it starts with the student defaults; the loop below overwrites only
    // the section keys.
    TUczenWypDok *data = StudentCertificateData(student, assessmentNumer, true);
    for (int i = 0; i < CertificateSectionCount; ++i)
        FindValue(data->values, CertificateSections[std::size_t(i)], true)->value = std::move(fields.texts[std::size_t(i)]);
}

int FillFields(TUczen *student, TOcena *assessment, FillMode mode, bool useNameForms)
{
    if (!student || !assessment)
        return -1;
    if (mode == FillMode::Count)
        return CountLinkedElements(*assessment);

    // Composing finishes before anything is stored, so an exception from a bad tick reaches the
    // caller with the student untouched.
    CertificateFieldTexts fields = ComposeCertificateFields(*student, *assessment, useNameForms);
    const int sentences = fields.sentences;
    StoreCertificateFields(*student, assessment->Numer, std::move(fields));
    return sentences;
}

} // namespace werdana
