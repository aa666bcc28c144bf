/*
 * Reads a binary UCZ student record and spreads its values into certificate value lists.
 * WczytajUcz checks that the path is a plain file and caps its size, then WczytajUczZBajtow reads
 * the fields in file order. The font, annotation and extra-list sections are read only when the
 * record's own checks ask for them. RozpiszUcz then sends each value to the student, class or
 * other list according to TabelaPolUcz, splits the annotation into two lines and joins each text
 * list into one value.
 */
#include "interchange/Ucz.h"

#include "core/Errors.h"
#include "core/FileIO.h"
#include "core/Messages.h"
#include "core/SerialStream.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace werdana {

namespace {

// Real UCZ files are a few kilobytes; anything this large is not one.
constexpr qint64 MaxUczFileSize = 16 * 1024 * 1024;

void readFont(TInputStream &stream, TUczCzcionka &font)
{
    font.nazwa = stream.readString();
    // Two 32-bit values are read and discarded; together with the 4 bytes skipped below they keep
    // the fixed layout of a font entry.
    stream.readInt32();
    stream.readInt32();
    font.rozmiar = stream.readInt32();
    std::uint8_t style = 0;
    stream.readBytes(&style, 1);
    font.styl = style;
    stream.skip(4);
}

std::vector<std::string> readTextList(TInputStream &stream)
{
    const std::int32_t count = stream.readInt32();
    std::vector<std::string> texts;
    if (count <= 0)
        return texts;
    // Every text takes at least its four length bytes.
    if (std::size_t(count) > stream.remaining() / 4)
        throw StreamReadError("text list longer than the file");
    texts.reserve(std::size_t(count));
    for (std::int32_t i = 0; i < count; ++i)
        texts.push_back(stream.readString());
    return texts;
}

bool isDashPlaceholder(const std::string &value)
{
    // "---" is a placeholder, but "" and "-a" are not.
    return !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c == '-'; });
}

void replaceAllBytes(std::string &text, const std::string &find, const std::string &replacement)
{
    std::size_t at = 0;
    while ((at = text.find(find, at)) != std::string::npos) {
        text.replace(at, find.size(), replacement);
        // Moving past the inserted text means a replacement that contains find is never matched
        // again.
        at += replacement.size();
    }
}

TValueList *destination(CelPolaUcz cel, TValueList *student, TValueList *grade, TValueList *other)
{
    // A null list returned here makes RozpiszUcz skip that field.
    switch (cel) {
    case CelPolaUcz::Uczen:
        return student;
    case CelPolaUcz::Klasa:
        return grade;
    case CelPolaUcz::Inne:
        break;
    }
    return other;
}

} // namespace

const std::array<PoleUcz, UczValueCount> &TabelaPolUcz()
{
    using C = CelPolaUcz;
    // Row i names value i of wartosci, so the order of the rows must follow the record's order of
    // values.
    static const std::array<PoleUcz, UczValueCount> table = {{
        {"nazwisko", C::Inne},
        {"urodzon", C::Inne},
        {"ur_dnia", C::Inne},
        {"ur_rok", C::Inne},
        {"w", C::Inne},
        {"woj", C::Inne},
        {"uczeszczal", C::Inne},
        {"rokuszkolnym", C::Klasa},
        {"rokuszkolnym2", C::Klasa},
        {"do_klasy", C::Klasa},
        {"sp_przed", C::Klasa},
        {"sp_po", C::Klasa},
        {"sp_nr", C::Klasa},
        {"im_1", C::Klasa},
        {"im_2", C::Klasa},
        {"szkola_w", C::Klasa},
        {"szkola_woj", C::Klasa},
        {"uchwala_rady_dnia", C::Klasa},
        {"uchwala_rady_rok", C::Klasa},
        {"nie_otrzymal", C::Uczen},
        {"otrzymal", C::Inne},
        {"promocje", C::Uczen},
        {"promocja_do_klasy", C::Klasa},
        {"miejscowosc", C::Klasa},
        {"dnia", C::Klasa},
        {"dnia_rok", C::Klasa},
        {"numer", C::Inne},
        {"religia", C::Uczen},
    }};
    return table;
}

const std::array<const char *, UczListCount> &PolaListUcz()
{
    static const std::array<const char *, UczListCount> names = {
        "zachowanie", "obow_edukacyjne", "szczeg_osiag", nullptr, "dod_edukacyjne", "ind_tok_nauki"};
    return names;
}

std::unique_ptr<TUczUczen> WczytajUczZBajtow(const std::string &bytes)
{
    TInputStream stream(bytes);
    auto uczen = std::make_unique<TUczUczen>();
    // Sections are read strictly in file order; each skip passes over a fixed-size gap in the
    // record.
    uczen->wersja = stream.readInt32();
    stream.skip(4);
    if (uczen->MaCzcionki()) {
        for (TUczCzcionka &font : uczen->czcionki)
            readFont(stream, font);
        stream.skip(4);
    }
    uczen->nazwisko = stream.readString();
    uczen->imie = stream.readString();
    stream.skip(8);
    for (std::string &value : uczen->wartosci)
        value = stream.readString();
    if (uczen->MaAdnotacje()) {
        stream.readBytes(&uczen->adnotacja, 1);
        uczen->tekstAdnotacji = stream.readString();
    }
    // The first three lists are always present; the rest only when MaListyDodatkowe holds.
    for (int i = 0; i < 3; ++i)
        uczen->listy[std::size_t(i)] = readTextList(stream);
    if (uczen->MaListyDodatkowe())
        for (int i = 3; i < UczListCount; ++i)
            uczen->listy[std::size_t(i)] = readTextList(stream);
    return uczen;
}

std::unique_ptr<TUczUczen> WczytajUcz(const QString &path)
{
    WaitCursor wait;
    // Only plain files: a pipe or a device would block or never end.
    if (!QFileInfo(path).isFile())
        throw StreamReadError("not a file: " + path.toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StreamReadError(file.errorString().toStdString());
    if (file.size() > MaxUczFileSize)
        throw StreamReadError("file too large for a UCZ file");
    // Reading one byte past the limit catches a file that grew after the size check above.
    const QByteArray data = ReadAtMost(file, MaxUczFileSize + 1);
    if (data.size() > MaxUczFileSize)
        throw StreamReadError("file too large for a UCZ file");
    if (file.error() != QFileDevice::NoError)
        throw StreamReadError(file.errorString().toStdString());
    return WczytajUczZBajtow(data.toStdString());
}

std::array<std::string, 2> PodzielAdnotacje(const std::string &tekst)
{
    const std::size_t length = tekst.size();
    // Example: "ala ma kota" has length 11 and half 5. The nearest space after is at 7, the
    // nearest before at 4, so the split is at 4, giving "ala" and "ma kota". A tie goes to the
    // space before. Text of length 1 stays whole in the first line.
    const std::size_t half = length / 2;
    if (half == 0)
        return {tekst, std::string()};
    // Positions are 1-based: character p is tekst[p - 1].
    auto isSpace = [&](std::size_t p) { return tekst[p - 1] == ' '; };
    std::size_t after = half;
    while (after < length && !isSpace(after))
        ++after;
    std::size_t before = half;
    while (before > 0 && !isSpace(before))
        --before;
    const std::size_t split = after - half < half - before ? after : before;
    // With no space at or before the middle, the split falls to 0 and all the text goes to the
    // second line.
    if (split == 0)
        return {std::string(), tekst};
    return {tekst.substr(0, split - 1), tekst.substr(std::min(split, length))};
}

std::string PolaczFragmenty(const std::vector<std::string> &fragmenty)
{
    std::string text;
    for (const std::string &piece : fragmenty) {
        // A space is added only when neither side already has one. "ab" and "cd" give "ab cd", and
        // "ab " and "cd" also give "ab cd".
        if (!text.empty() && text.back() != ' ' && !piece.empty() && piece.front() != ' ')
            text += ' ';
        text += piece;
    }
    // </N> markers become line breaks only after joining, so they never take part in the space
    // check above.
    replaceAllBytes(text, "</N>", "\r\n");
    return text;
}

void RozpiszUcz(const TUczUczen &uczen, TValueList *wartosciUcznia, TValueList *wartosciKlasy, TValueList *inne)
{
    const auto &table = TabelaPolUcz();
    for (std::size_t i = 0; i < table.size(); ++i) {
        TValueList *list = destination(table[i].cel, wartosciUcznia, wartosciKlasy, inne);
        if (!list)
            continue;
        const std::string &value = uczen.wartosci[i];
        // Values made only of dashes are stored as empty strings.
        SetValue(*list, table[i].nazwa, isDashPlaceholder(value) ? std::string() : value);
    }

    // Without a student list, the annotation and the text lists are not written at all.
    if (!uczen.tekstAdnotacji.empty() && wartosciUcznia) {
        auto lines = PodzielAdnotacje(uczen.tekstAdnotacji);
        // The split may leave NUL bytes at the end of the first line; a group
        // file drops them on reading, so the value would change once saved.
        for (std::string &line : lines)
            line.erase(line.find_last_not_of('\0') + 1);
        SetValue(*wartosciUcznia, "adnotacja_1", lines[0]);
        SetValue(*wartosciUcznia, "adnotacja_2", lines[1]);
    }

    if (!wartosciUcznia)
        return;
    const auto &listNames = PolaListUcz();
    for (std::size_t i = 0; i < listNames.size(); ++i)
        if (listNames[i])
            SetValue(*wartosciUcznia, listNames[i], PolaczFragmenty(uczen.listy[i]));
}

} // namespace werdana
