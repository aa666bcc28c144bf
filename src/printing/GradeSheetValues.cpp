/*
 * Computes the named values a grade sheet prints from an assessment's class-wide values and a
 * student's certificate data, both stored in Windows-1250. It also picks the grade-sheet report
 * meant for the assessment's class. ClassNumberIn reads a class number from Polish word stems,
 * digits or Roman numerals, and AssessmentClassNumber and FittingGradeSheet build on it.
 * IsGeneratedResolution recognises a resolution text of the generated shape, so GradeSheetValues
 * can rebuild such a text while keeping one typed by hand.
 */
#include "printing/GradeSheetValues.h"

#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/Group.h"

#include <QRegularExpression>

namespace werdana {

namespace {

const QString ResolutionStart = QStringLiteral("Uchwałą Rady Pedagogicznej z dnia ");

// A class named in a text: "2b", "druga", "drugiej", "II", "klasa III".
int ClassNumberIn(const QString &text)
{
    // Word stems are tried first and win over any number in the same text: "druga 3" gives 2. The
    // stem must begin a word but may end in any way, so "drugiej" and "druga" both match.
    static const QRegularExpression word(QStringLiteral("\\b(pierwsz|drug|trzeci)\\w*"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // Matches a digit 1 to 3 with no digit beside it ("2b" gives 2, "12" gives nothing), or I, II
    // or III as a word, optionally followed by one letter a to h ("IIIa" gives 3). Roman numerals
    // match in upper case only.
    static const QRegularExpression number(QStringLiteral("(?<![0-9])([1-3])(?![0-9])|\\b(I{1,3})(?:\\b|[a-h]\\b)"),
        QRegularExpression::UseUnicodePropertiesOption);
    if (const QRegularExpressionMatch m = word.match(text); m.hasMatch()) {
        const QString stem = m.captured(1).toLower();
        return stem == QLatin1String("pierwsz") ? 1 : stem == QLatin1String("drug") ? 2 : 3;
    }
    if (const QRegularExpressionMatch m = number.match(text); m.hasMatch())
        return m.capturedLength(1) > 0 ? m.captured(1).toInt() : int(m.capturedLength(2));
    return 0;
}

} // namespace

int AssessmentClassNumber(const TOcena &assessment)
{
    // The first source that names a class wins; a missing value, or one naming no class, gives 0
    // and the next source is tried.
    for (const char *name : {"arkusz_klasa", "do_klasy"})
        if (const int n = ClassNumberIn(FromWin1250(GetValue(assessment.values, name))))
            return n;
    return ClassNumberIn(FromWin1250(assessment.stageName));
}

QString FittingGradeSheet(const QStringList &fullNames, const TOcena *assessment)
{
    const int wanted = assessment ? AssessmentClassNumber(*assessment) : 0;
    if (wanted == 0)
        return QString();
    // "klasa II", not the "klasy I–III" of a sheet for every class.
    static const QRegularExpression ofOneClass(QStringLiteral("\\bklas[aę]\\s+(I{1,3}|[1-3])\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    for (const QString &name : fullNames) {
        const QRegularExpressionMatch m = ofOneClass.match(name);
        // The capture is upper-cased because this pattern ignores case but ClassNumberIn's Roman
        // numerals do not, so "klasa ii" still gives 2. The first matching name in list order is
        // returned.
        if (m.hasMatch() && ClassNumberIn(m.captured(1).toUpper()) == wanted)
            return name;
    }
    return QString();
}

bool IsGeneratedResolution(const QString &text)
{
    qsizetype from = 0;
    // Each part is searched from the end of the previous match, so the parts must appear in this
    // order without overlapping.
    for (const QString &part : {ResolutionStart, QStringLiteral(" roku "), QStringLiteral("promowan"), QStringLiteral(" do klasy ")}) {
        const qsizetype at = text.indexOf(part, from);
        if (at < 0)
            return false;
        from = at + part.size();
    }
    return true;
}

QHash<QString, QString> GradeSheetValues(const TOcena *assessment, const TUczen *student, const QString &klasa,
    const GradeSheetOptions &options)
{
    QHash<QString, QString> v;
    const auto a = [&](const char *name) {
        return assessment ? FromWin1250(GetValue(assessment->values, name)) : QString();
    };
    const TUczenWypDok *data = assessment && student ? StudentCertificateData(*student, assessment->Numer) : nullptr;
    const auto b = [&](const char *name) { return data ? FromWin1250(GetValue(data->values, name)) : QString(); };
    // The class the student goes to as the certificate prints it: its
    // template keeps it per student (typed there, or set by an import), the
    // assessment holds the class-wide value.
    const auto promotionTarget = [&] {
        const QString own = b("promocja_do_klasy");
        return own.isEmpty() ? a("promocja_do_klasy") : own;
    };

    // The two parts are always joined with "/", so two empty values give "/".
    v.insert(QStringLiteral("rok_szkolny"), a("rokuszkolnym") + QLatin1Char('/') + a("rokuszkolnym2"));
    QString classText = klasa;
    if (!a("arkusz_klasa").isEmpty()) {
        classText = a("arkusz_klasa");
    } else if (assessment && FindValue(assessment->values, "do_klasy")) {
        const QString target = a("do_klasy").toLower();
        if (target == QLatin1String("pierwszej"))
            classText = QStringLiteral("pierwsza");
        else if (target == QLatin1String("drugiej"))
            classText = QStringLiteral("druga");
        else if (target == QLatin1String("trzeciej"))
            classText = QStringLiteral("trzecia");
    }
    v.insert(QStringLiteral("klasa"), classText);

    if (student) {
        v.insert(QStringLiteral("nr_dziennika"), FromWin1250(student->pd(PdNrWDzienniku)));
        QString resolution = b("uchwala_rady");
        // A student with no certificate data yet reads as one whose values
        // are all empty.
        if (assessment && (resolution.isEmpty() || (options.automaticResolutionDate && IsGeneratedResolution(resolution)))) {
            // A sex that is neither female nor male gives the "y(a)" ending.
            const QString ending = student->sex == SexFemale ? QStringLiteral("a")
                : student->sex == SexMale                     ? QStringLiteral("y")
                                                              : QStringLiteral("y(a)");
            // nie_otrzymal goes right before "promowan" with no blank added, so an empty value
            // reads "... roku promowany do klasy ..." for a male student.
            resolution = ResolutionStart + a("uchwala_rady_dnia") + QLatin1Char(' ') + a("uchwala_rady_rok")
                + QStringLiteral(" roku ") + b("nie_otrzymal") + QStringLiteral("promowan") + ending
                + QStringLiteral(" do klasy ") + promotionTarget();
        }
        v.insert(QStringLiteral("uchwala_rady"), resolution);
    } else {
        v.insert(QStringLiteral("nr_dziennika"), QString());
        v.insert(QStringLiteral("uchwala_rady"), QString());
    }
    // Copied straight from the certificate data; every one is empty when the student has none.
    for (const char *name : {"opuszczone_ogolem", "nieusprawiedliwionych", "data_i_podpis", "religia", "zachowanie",
             "dod_edukacyjne", "szczeg_osiag"})
        v.insert(QString::fromLatin1(name), b(name));

    QString early = b("obow_edukacyjne");
    // Appended parts are joined with CR LF, the break the stored texts use.
    if (options.indTokDoEdukacjiWcz && !b("ind_tok_nauki").isEmpty())
        early += QStringLiteral("\r\nIndywidualny tok lub program nauki: ") + b("ind_tok_nauki");
    v.insert(QStringLiteral("edukacja_wczesnoszkolna"), early);

    // Starts from the same obow_edukacyjne text as the early-education value; each option appends
    // its non-empty part in this order.
    QString integrated = b("obow_edukacyjne");
    if (options.dodEdukacyjneDoKsztalcZintegr && !b("dod_edukacyjne").isEmpty())
        integrated += QStringLiteral("\r\nDodatkowe zajęcia edukacyjne: ") + b("dod_edukacyjne");
    if (options.indTokDoKsztalcZintegr && !b("ind_tok_nauki").isEmpty())
        integrated += QStringLiteral("\r\nIndywidualny tok lub program nauki: ") + b("ind_tok_nauki");
    if (options.szczegOsiagDoKsztalcZintegr && !b("szczeg_osiag").isEmpty())
        integrated += QStringLiteral("\r\nSzczególne osiągnięcia: ") + b("szczeg_osiag");
    v.insert(QStringLiteral("ksztalc_zintegr"), integrated);
    return v;
}

} // namespace werdana
