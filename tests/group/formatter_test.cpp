/*
 * Tests for FormatExpression. It takes a Win1250 template with $ case markers and [girl/boy]
 * choices, plus a subject made of a sex value and optional name forms. Two switches control
 * whether to use name forms and whether to drop a leading $M. The result is trimmed, its first
 * letter is upper-cased in the code page, and a final "." is added unless the text already ends
 * with one. Cases are written in UTF-8 and run through Format, which converts in both directions.
 */
#include "core/Win1250.h"
#include "group/Formatter.h"

#include <gtest/gtest.h>

#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

using namespace werdana;

namespace {

// Builds a name-form list in Win1250 from UTF-8 literals. Form i serves the i-th marker of $M, $D,
// $C, $B, $N, $S.
TList<TSerialString> Forms(std::initializer_list<const char *> utf8)
{
    TList<TSerialString> list;
    for (const char *form : utf8)
        list.push_back(std::make_unique<TSerialString>(ToWin1250(QString::fromUtf8(form))));
    return list;
}

const TList<TSerialString> OlaForms = Forms({"Ola", "Oli", "Oli", "Olę", "Olą", "Oli"});
const TList<TSerialString> JasForms = Forms({"Jaś", "Jasia", "Jasiowi", "Jasia", "Jasiem", "Jasiu"});
// Only two forms, so $C and later markers fall back to the default noun.
const TList<TSerialString> TwoForms = Forms({"Ola", "Oli"});
const TList<TSerialString> EmptyFirstForm = Forms({"", "Oli"});

// The first field is the sex value. The tests show that only 0 counts as a girl.
const ExpressionSubject Ola{0, &OlaForms};
const ExpressionSubject Jas{1, &JasForms};
const ExpressionSubject UnsetSex{-1, nullptr};
const ExpressionSubject OddSex{7, nullptr};
const ExpressionSubject GirlTwoForms{0, &TwoForms};
const ExpressionSubject GirlEmptyFirstForm{0, &EmptyFirstForm};

QString Format(const char *utf8, const ExpressionSubject &subject, bool useNameForms, bool omitLeadingSubject)
{
    const std::string pattern = ToWin1250(QString::fromUtf8(utf8));
    return FromWin1250(FormatExpression(pattern, subject, useNameForms, omitLeadingSubject));
}

struct FormatCase
{
    const char *pattern;
    const ExpressionSubject *subject;
    bool useNameForms;
    bool omitLeadingSubject;
    const char *expected;
};

void RunCases(const std::vector<FormatCase> &cases)
{
    for (const FormatCase &c : cases) {
        SCOPED_TRACE(c.pattern);
        // SCOPED_TRACE tags each failure with its pattern, so one failing case does not hide which
        // one it was.
        EXPECT_EQ(Format(c.pattern, *c.subject, c.useNameForms, c.omitLeadingSubject), QString::fromUtf8(c.expected));
    }
}

} // namespace

TEST(Formatter, SentencesAboutGirlsAndBoys)
{
    RunCases({
        {"$M zawsze jest zdyscyplinowan[a/y] i posłuszn[a/y].", &Ola, true, false,
            "Ola zawsze jest zdyscyplinowana i posłuszna."},
        {"$M zawsze jest zdyscyplinowan[a/y] i posłuszn[a/y].", &Ola, true, true,
            "Zawsze jest zdyscyplinowana i posłuszna."},
        {"pochwała dla $D za pracę", &Ola, false, false, "Pochwała dla uczennicy za pracę."},
        {"$M sam[a/] stara się uważać i nie przeszkadza innym w pracy.", &Jas, false, false,
            "Uczeń sam stara się uważać i nie przeszkadza innym w pracy."},
        {"$M zawsze jest zdyscyplinowan[a/y].", &Jas, true, false, "Jaś zawsze jest zdyscyplinowany."},
        {"[dziewczynka/chłopiec] [/nie ]płacze", &Ola, false, false, "Dziewczynka płacze."},
        {"[dziewczynka/chłopiec] [/nie ]płacze", &Jas, false, false, "Chłopiec nie płacze."},
        // Only sex 0 is a girl; unset and any other value count as a boy.
        {"[a/y]", &UnsetSex, false, false, "Y."},
        {"[a/y]", &OddSex, false, false, "Y."},
        {"[a/y]", &Ola, false, false, "A."},
        // The choice texts are copied as they stand.
        {"[$M/x] i [a]/b]", &Ola, true, false, "$M i a]."},
    });
}

TEST(Formatter, EveryCaseWithAndWithoutNameForms)
{
    RunCases({
        {"$M|$D|$C|$B|$N|$S", &Ola, true, false, "Ola|Oli|Oli|Olę|Olą|Oli."},
        {"$M|$D|$C|$B|$N|$S", &Jas, true, false, "Jaś|Jasia|Jasiowi|Jasia|Jasiem|Jasiu."},
        {"$M|$D|$C|$B|$N|$S", &Ola, false, false,
            "Uczennica|uczennicy|uczennicy|uczennicę|uczennicą|uczennicy."},
        {"$M|$D|$C|$B|$N|$S", &Jas, false, false, "Uczeń|ucznia|uczniowi|ucznia|uczniem|uczniu."},
        {"$M|$D|$C|$B|$N|$S", &UnsetSex, true, false, "Uczeń|ucznia|uczniowi|ucznia|uczniem|uczniu."},
        // Missing and empty forms fall back to the default noun.
        {"$M, $D, $C", &GirlTwoForms, true, false, "Ola, Oli, uczennicy."},
        {"$M, $D", &GirlEmptyFirstForm, true, false, "Uczennica, Oli."},
    });
}

TEST(Formatter, OnlyUpperCaseCaseLettersAreMarkers)
{
    // A "$" before a non-marker character is dropped and the character is kept. So "$X" becomes
    // "X", "$$" becomes "$", and "$[" starts no choice.
    RunCases({
        {"a$Xb", &Ola, true, false, "AXb."},
        {"a$mb", &Ola, true, false, "Amb."},
        {"koszt 5$$", &Ola, true, false, "Koszt 5$."},
        {"a$[b/c]", &Ola, true, false, "A[b/c]."},
    });
}

TEST(Formatter, LeadingSubjectIsOmittedOnlyAtTheVeryStart)
{
    RunCases({
        {"$M pisze.", &Ola, true, true, "Pisze."},
        {"$M pisze.", &Ola, false, true, "Pisze."},
        {" $M pisze.", &Ola, true, true, "Ola pisze."},
        {"$D chwalimy.", &Ola, true, true, "Oli chwalimy."},
        {"$M i $M", &Ola, true, true, "I Ola."},
        {"$M", &Ola, true, true, ""},
    });
}

TEST(Formatter, CleanUp)
{
    RunCases({
        {"", &Ola, true, false, ""},
        {"   ", &Ola, true, false, ""},
        {"  zrobione  ", &Ola, true, false, "Zrobione."},
        {"zrobione.\t\r\n", &Ola, true, false, "Zrobione."},
        {"czy zrobione?", &Ola, true, false, "Czy zrobione?."},
        {"dom ZŁY i aBC", &Ola, true, false, "Dom ZŁY i aBC."},
        {"ŻÓŁW", &Ola, true, false, "ŻÓŁW."},
    });
}

// A "$" followed by one last character still works; a "$" or "[" with
// nothing after it, or only the last character, ends the sentence there.
TEST(Formatter, EndOfTemplate)
{
    RunCases({
        {"Gratulacje dla $D", &Ola, true, false, "Gratulacje dla Oli."},
        {"Gratulacje dla $D", &Jas, false, false, "Gratulacje dla ucznia."},
        {"$M", &Ola, true, false, "Ola."},
        {"cena 5$", &Ola, true, false, "Cena 5."},
        {"$", &Ola, true, false, ""},
        {"dobrze [", &Ola, true, false, "Dobrze."},
        {"dobrze [a", &Ola, true, false, "Dobrze."},
        {"pracowit[a/y]", &Jas, true, false, "Pracowity."},
        {"[a/]", &Jas, true, false, ""},
        {"[a/]", &Ola, true, false, "A."},
    });
}

// A choice missing its "/" or "]" runs to one character before the end: the
// last character is taken as the missing terminator and never copied. Words
// before and inside the choice are kept.
TEST(Formatter, IncompleteGenderChoice)
{
    RunCases({
        {"pracowit[a/y", &Ola, true, false, "Pracowita."},
        {"pracowit[a/y", &Jas, true, false, "Pracowit."},
        {"pracowit[a/yy", &Jas, true, false, "Pracowity."},
        {"pracowit[ay] bardzo", &Jas, true, false, "Pracowit."},
        {"pracowit[ay] bardzo", &Ola, true, false, "Pracowitay] bardz."},
        {"zdyscyplinowan[a/y i posłuszny", &Jas, true, false, "Zdyscyplinowany i posłuszn."},
        {"zdyscyplinowan[a/y i posłuszny", &Ola, true, false, "Zdyscyplinowana."},
        {"[a/y] i [b/c", &Ola, true, false, "A i b."},
        {"[a/y] i [b/c", &Jas, true, false, "Y i."},
        // "/" and "]" in the last place are never seen as terminators.
        {"mił[a/", &Ola, true, false, "Miła."},
        {"mił[a/y]", &Ola, true, false, "Miła."},
        {"[ab]", &Ola, true, false, "Ab."},
    });
}

TEST(Formatter, FirstLetterUpperCaseInTheCodePage)
{
    // Each form starts with a lower-case Polish letter, to check upper-casing of the first letter
    // through a name form.
    const TList<TSerialString> forms = Forms({"ćma", "żaby", "źrebakowi", "łódkę", "ślimakiem", "ąą"});
    const ExpressionSubject lowerCaseForms{0, &forms};
    RunCases({
        {"$M lata", &lowerCaseForms, true, false, "Ćma lata."},
        {"$D", &lowerCaseForms, true, false, "Żaby."},
        {"$C", &lowerCaseForms, true, false, "Źrebakowi."},
        {"$B", &lowerCaseForms, true, false, "Łódkę."},
        {"$N", &lowerCaseForms, true, false, "Ślimakiem."},
        {"$S", &lowerCaseForms, true, false, "Ąą."},
        {"ńóęľšťž", &Ola, true, false, "Ńóęľšťž."},
        {"ľšťž", &Ola, true, false, "Ľšťž."},
        {"ťa", &Ola, true, false, "Ťa."},
        {"ša", &Ola, true, false, "Ša."},
        {"óa", &Ola, true, false, "Óa."},
        {"ęa", &Ola, true, false, "Ęa."},
        // No upper case in the code page: unchanged.
        {"µm", &Ola, true, false, "µm."},
        {"ßa", &Ola, true, false, "ßa."},
        {"5 razy", &Ola, true, false, "5 razy."},
    });
}
