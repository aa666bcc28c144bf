/*
 * Holds the tip texts, numbered from 1, and chooses the next one. The list is never empty: an
 * empty list, including one read from a file with no tips, is replaced by the built-in tips.
 * fromFile() reads UTF-8 lines, skips blank lines and those starting with '#', and cuts each tip
 * to MaxTipLength characters. A file that cannot be opened or exceeds MaxFileSize also yields the
 * built-in tips.
 */
#include "TipsOfTheDay.h"

#include "core/FileIO.h"
#include "core/Support.h"

#include <QFile>
#include <QStringDecoder>

namespace werdana {

TipsOfTheDay::TipsOfTheDay() : m_tips(builtIn()) {}

TipsOfTheDay::TipsOfTheDay(QStringList tips) : m_tips(std::move(tips))
{
    if (m_tips.isEmpty())
        m_tips = builtIn();
}

QStringList TipsOfTheDay::builtIn()
{
    return {
        QStringLiteral("Po wybraniu wyrażeń z zakładki OCENY możesz edytować całą treść Werdana bezpośrednio na "
                       "podglądzie świadectwa. Wystarczy kliknąć przycisk \"Wypełnij pola Werdana\" na zakładce "
                       "ŚWIADECTWO."),
        QStringLiteral("Na podglądzie świadectwa pola, w których nie zmieściła się treść, są wyróżniane czerwoną "
                       "ramką."),
        QStringLiteral("Aby przyspieszyć działanie podglądu świadectwa, możesz wyłączyć pokazywanie tła gilosza. "
                       "Można to zrobić na zakładce INNE w oknie konfiguracji."),
        QStringLiteral("W oknie konfiguracji na zakładce WYRAZY możesz określić wyrazy, których program nie będzie "
                       "drukował na końcu linijki."),
        QStringLiteral("Program tworzy kopie zapasowe zapisywanych plików, aby można było w razie potrzeby "
                       "przywrócić ich poprzednie wersje."),
        QStringLiteral("Możesz dostosować kolory odpowiadające kolejnym stopniom skali ocen, używane na zakładkach "
                       "STATYSTYKA oraz OCENY do wyróżniania wyrażeń oceniających. Skorzystaj z zakładki STATYSTYKA w oknie "
                       "konfiguracji."),
        QStringLiteral("Przy pomocy dołączonego edytora możesz przygotowywać własne schematy oceniania. Kliknij "
                       "menu Narzędzia | Edytor schematów oceniania."),
        QStringLiteral("Istnieje możliwość stworzenia pliku schematu oceniania na podstawie oceny zawartej w pliku "
                       "grupy. W tym celu należy użyć polecenia Plik | Eksport | schematu oceniania bieżącej "
                       "oceny."),
    };
}

TipsOfTheDay TipsOfTheDay::fromFile(const QString &path)
{
    QFile file(path);
    // The size is checked before reading and again on the bytes read, since the file may grow in
    // between; reading one byte more than the limit is what detects that.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return TipsOfTheDay();
    const QByteArray bytes = ReadAtMost(file, MaxFileSize + 1);
    if (bytes.size() > MaxFileSize)
        return TipsOfTheDay();

    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(bytes);
    QStringList tips;
    // Splitting on '\n' leaves a '\r' at the end of CRLF lines, and trimmed() removes it.
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString tip = line.trimmed();
        if (tip.isEmpty() || tip.startsWith(QLatin1Char('#')))
            continue;
        tips.append(tip.left(MaxTipLength));
    }
    return TipsOfTheDay(tips);
}

TipsOfTheDay TipsOfTheDay::shipped()
{
    // The tips file is looked for in the program data folder; if it cannot be used, the built-in
    // tips are taken.
    return fromFile(ProgramDataFolder() + QLatin1String(FileName));
}

QString TipsOfTheDay::tip(int number) const
{
    // Numbers are 1-based, and any number out of range yields an empty string.
    if (number < 1 || number > count())
        return {};
    return m_tips[number - 1];
}

int TipsOfTheDay::next(int last) const
{
    // Computed wide: a stored INT_MAX must not wrap around.
    const qint64 number = qint64(last) + 1;
    // With eight tips: last 0 gives 1, last 3 gives 4, last 8 gives 1, and a negative stored value
    // gives 1 as well.
    return number < 1 || number > count() ? 1 : int(number);
}

} // namespace werdana
