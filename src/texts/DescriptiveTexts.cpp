/*
 * Turns a student's stored certificate values into DescriptiveTexts: the name and register number
 * are decoded from Windows-1250, and each of the five certificate sections is split into tidy
 * paragraphs. CollectClassTexts does this for the chosen students, or for the whole group in the
 * chooser's order. The headings follow the same section order.
 */
#include "DescriptiveTexts.h"

#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/ChooserOrder.h"
#include "group/Group.h"
#include "group/StudentEntries.h"

#include <QRegularExpression>

namespace werdana {

const std::array<QString, DescriptiveFieldCount> &DescriptiveFieldHeadings()
{
    static const std::array<QString, DescriptiveFieldCount> headings = {QStringLiteral("Zachowanie"),
        QStringLiteral("Obowiązkowe zajęcia edukacyjne"), QStringLiteral("Dodatkowe zajęcia edukacyjne"),
        QStringLiteral("Indywidualny program lub tok nauki"), QStringLiteral("Szczególne osiągnięcia")};
    return headings;
}

bool DescriptiveTexts::isEmpty() const
{
    for (const QStringList &field : fields)
        if (!field.isEmpty())
            return false;
    return true;
}

QStringList TidyParagraphs(const QString &text)
{
    // Covers Windows, old Mac and Unix line ends as well as the Unicode line and paragraph
    // separators, so each of them starts a new paragraph.
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n|\\x{2028}|\\x{2029}"));
    QStringList paragraphs;
    for (const QString &line : text.split(lineBreak)) {
        // simplified() also trims, so a line of only spaces becomes empty and is dropped.
        const QString tidy = line.simplified();
        if (!tidy.isEmpty())
            paragraphs.append(tidy);
    }
    return paragraphs;
}

DescriptiveTexts CollectDescriptiveTexts(const TUczen &student, std::int32_t assessment)
{
    // Field i is read from CertificateSections[i], so both must have the same count and order.
    static_assert(CertificateSections.size() == DescriptiveFieldCount);
    DescriptiveTexts texts;
    texts.student = student.Numer;
    // trimmed() removes the joining space when either part is empty; an empty surname gives just
    // the first name.
    texts.name = (FromWin1250(student.pd(PdNazwisko)) + u' ' + FromWin1250(student.pd(PdImie))).trimmed();
    texts.registerNumber = FromWin1250(student.pd(PdNrWDzienniku)).trimmed();
    // Without certificate data for this assessment, every field stays empty.
    if (const TUczenWypDok *data = StudentCertificateData(student, assessment)) {
        for (std::size_t i = 0; i < CertificateSections.size(); ++i)
            texts.fields[i] = TidyParagraphs(FromWin1250(GetValue(data->values, CertificateSections[i])));
    }
    return texts;
}

QList<DescriptiveTexts> CollectClassTexts(const TWerdana &group, std::int32_t assessment,
    const std::vector<std::int32_t> &students)
{
    QList<DescriptiveTexts> result;
    if (!students.empty()) {
        for (std::int32_t numer : students)
            if (const TUczen *student = group.findStudent(numer))
                result.append(CollectDescriptiveTexts(*student, assessment));
        return result;
    }
    const ChooserOrder order(StudentChooserEntries(group));
    for (const ChooserOrder::Item &item : order.items())
        result.append(CollectDescriptiveTexts(*group.students[std::size_t(item.index)], assessment));
    return result;
}

} // namespace werdana
