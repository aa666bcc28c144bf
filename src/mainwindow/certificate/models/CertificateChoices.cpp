/*
 * Keeps two static word tables and turns them, or fixed lists picked by field name and format,
 * into the choices a field offers. WordsFor filters a table by the student's sex.
 * CertificateFieldChoices checks the editing mode first, then the name, then the format, and
 * returns an empty list for any other field.
 */
#include "mainwindow/certificate/models/CertificateChoices.h"

#include "core/Support.h"
#include "group/Group.h"

#include <QStringList>

namespace werdana {

const std::vector<GradeWord> &GradeWords()
{
    // Built once on first call and returned by reference; the order here is the order offered.
    static const std::vector<GradeWord> words = {
        {"niedostateczny", '1', 3},
        {"dopuszczający", '2', 3},
        {"dostateczny", '3', 3},
        {"dobry", '4', 3},
        {"bardzo dobry", '5', 3},
        {"celujący", '6', 3},
        {"nieklasyfikowany", 'k', 1},
        {"nieklasyfikowana", 'k', 2},
        {"zaliczony", 'z', 3},
        {"niezaliczony", 'n', 3},
        {"zwolniony", 'w', 1},
        {"zwolniona", 'w', 2},
        {"uczęszczał", 'u', 1},
        {"uczęszczała", 'u', 2},
        {"nie uczęszczał", 'e', 1},
        {"nie uczęszczała", 'e', 2},
    };
    return words;
}

const std::vector<GradeWord> &BehaviourWords()
{
    static const std::vector<GradeWord> words = {
        {"naganne", '1', 3},
        {"nieodpowiednie", '2', 3},
        {"poprawne", '3', 3},
        {"dobre", '4', 3},
        {"bardzo dobre", '5', 3},
        {"wzorowe", '6', 3},
    };
    return words;
}

TListaWyboru WordsFor(const std::vector<GradeWord> &words, const TUczen *student)
{
    // Bit 3 matches every mask. A girl (sex 0) gets bit 2, so "nieklasyfikowana" (mask 2) and
    // "niedostateczny" (mask 3) pass but "nieklasyfikowany" (mask 1) does not.
    const int bit = !student ? 3 : (student->sex != 0 ? 1 : 2);
    TListaWyboru list;
    for (const GradeWord &word : words)
        if (word.mask & bit)
            list.push_back({QString::fromUtf8(word.text), word.code});
    return list;
}

TListaWyboru CertificateFieldChoices(const std::string &edycja, const std::string &format, const std::string &nazwa,
    const TUczen *student)
{
    if (edycja == "ocena")
        return WordsFor(GradeWords(), student);
    if (edycja == "ocena_zach")
        return WordsFor(BehaviourWords(), student);

    // Entries of the fixed lists below carry code 0.
    TListaWyboru list;
    const auto add = [&list](const QStringList &texts) {
        for (const QString &text : texts)
            list.push_back({text, 0});
    };
    if (nazwa == "woj" || nazwa == "szkola_woj") {
        QStringList voivodeships;
        FillVoivodeships(voivodeships);
        add(voivodeships);
        // When the list starts with two empty texts, one is dropped so only a single blank entry
        // leads.
        if (list.size() > 1 && list[0].Tekst.isEmpty() && list[1].Tekst.isEmpty())
            list.erase(list.begin());
    } else if (nazwa == "do_klasy" || nazwa == "promocja_do_klasy") {
        add({QStringLiteral("pierwszej"), QStringLiteral("drugiej"), QStringLiteral("trzeciej")});
        // "promocja_do_klasy" offers one class more, "czwartej", than "do_klasy".
        if (nazwa == "promocja_do_klasy")
            add({QStringLiteral("czwartej")});
    } else if (format == "we") {
        add({QStringLiteral("(e)"), QStringLiteral("e")});
    } else if (nazwa == "nie_otrzymal") {
        add({QStringLiteral("nie")});
    } else if (nazwa == "promocje") {
        add({QStringLiteral("ę"), QStringLiteral("i")});
    }
    return list;
}

} // namespace werdana
