/*
 * Converts a student's per-assessment summary text between its stored form, a Windows-1250
 * certificate value with CR LF breaks, and the memo's form with "\n" breaks. Reading turns every
 * break into "\n". Storing converts the text back through SummaryTextForPrint and compares the
 * encoded bytes with the old value first, so certificate data is created or written only when the
 * value changes.
 */
#include "mainwindow/summary/models/SummaryText.h"

#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/Group.h"

namespace werdana {

namespace {

const std::string ValueName = "tresc_raportu";

} // namespace

QString StoredSummaryText(const TUczen *student, const TOcena *assessment)
{
    if (!student || !assessment)
        return QString();
    const TUczenWypDok *data = StudentCertificateData(*student, assessment->Numer);
    if (!data)
        return QString();
    QString text = FromWin1250(GetValue(data->values, ValueName));
    // CR LF is replaced first; replacing lone CR first would turn each CR LF into two breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

bool StoreSummaryText(TUczen &student, const TOcena &assessment, const QString &memoText)
{
    const std::string value = ToWin1250(SummaryTextForPrint(memoText));
    const TUczenWypDok *existing = StudentCertificateData(student, assessment.Numer);
    const std::string old = existing ? GetValue(existing->values, ValueName) : std::string();
    if (old == value)
        return false;
    // Only here is the data created, and only because the value differs from what is stored.
    TUczenWypDok *data = StudentCertificateData(student, assessment.Numer, true);
    SetValue(data->values, ValueName, value);
    return true;
}

QString SummaryTextForPrint(const QString &memoText)
{
    QString text = memoText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // CR LF is first reduced to "\n" so existing CR LF pairs are not doubled: "a\r\nb\nc" becomes
    // "a\r\nb\r\nc".
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

} // namespace werdana
