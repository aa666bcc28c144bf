/*
 * Compares the students' first two fields as whole texts and reports each student whose text
 * equals an earlier student's. It then builds the Polish warning that lists those pairs.
 */
#include "IdenticalTexts.h"

#include <QHash>

namespace werdana {

QList<IdenticalText> FindIdenticalTexts(const QList<DescriptiveTexts> &students)
{
    // "zachowanie" and "obow_edukacyjne": the fields written for every child.
    constexpr int compared[] = {0, 1};
    QList<IdenticalText> pairs;
    for (int field : compared) {
        QHash<QString, int> firstWith;
        for (int s = 0; s < students.size(); ++s) {
            // The paragraphs are joined with a space, so the same words split differently into
            // paragraphs still compare equal.
            const QString text = students[s].fields[std::size_t(field)].join(u' ');
            if (text.isEmpty())
                continue;
            const auto found = firstWith.constFind(text);
            // Only the first holder of a text is remembered. For students A, B and C sharing one
            // text, the pairs are A–B and A–C.
            if (found == firstWith.cend()) {
                firstWith.insert(text, s);
                continue;
            }
            pairs.append({DescriptiveFieldHeadings()[std::size_t(field)], students[*found].name, students[s].name});
        }
    }
    return pairs;
}

QString IdenticalTextsWarning(const QList<IdenticalText> &pairs)
{
    if (pairs.isEmpty())
        return {};
    QString text = QStringLiteral("Te same teksty mają uczniowie:\n");
    for (const IdenticalText &pair : pairs)
        text += QStringLiteral("- %1 i %2 (%3)\n").arg(pair.first, pair.second, pair.field);
    text += QStringLiteral("Plik został zapisany; warto opisać każde dziecko jego własnymi słowami.");
    return text;
}

} // namespace werdana
