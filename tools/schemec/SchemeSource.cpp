/*
 * Compiles a line-oriented UTF-8 text into a TSchematOceniania tree. run splits the bytes into
 * lines and passes each to parseLine, which dispatches on the first character. '*' lines open
 * elements. '-' lines add grades to a scale in the header, or assessment expressions in the body.
 * "keyword: value" lines set header data or the current element's scale, stage, grade and
 * requirements. State carried from line to line decides where each line's data goes, so order
 * matters: header before the first element, scale and grade before expressions, and advice right
 * after its expression. Each text is stored in Windows-1250, and errors are collected with line
 * numbers.
 */
#include "SchemeSource.h"

#include "TemplateCheck.h"

#include "core/Win1250.h"

#include <QList>
#include <QStringDecoder>
#include <QStringList>

#include <map>

namespace werdana {

namespace {

// Deeper element nesting than any curriculum needs; also keeps a damaged
// source from building a tree the stream reader would refuse.
constexpr int MaxElementDepth = 16;

// Thrown by error once the error limit is reached. It unwinds the line loop straight to the catch
// in run.
class TooManyErrors
{
};

// Holds the parse state of one run; CompileSchemeSource uses a fresh instance for each call, since
// run never resets this state.
class SchemeSourceParser
{
public:
    SchemeSourceResult run(const QByteArray &utf8);

private:
    void parseLine(const QString &line);
    void keywordLine(const QString &keyword, const QString &value);
    void headingLine(const QString &line);
    void listItemLine(const QString &text);

    void defineScheme(const QString &value);
    void defineStages(const QString &value);
    void defineScale(const QString &value);
    void chooseScale(const QString &value);
    void chooseStage(const QString &value);
    void chooseGrade(const QString &value);
    void addRequirement(const QString &value);
    void addAdvice(const QString &keyword, const QString &value);

    bool requireBody(const QString &keyword);
    bool requireHeader(const QString &keyword);
    bool requireElement(const QString &keyword);
    bool requireText(const QString &text);
    bool encode(const QString &text, std::string &out);
    const TSkalaOcen *elementScale() const;
    void error(const QString &message);

    SchemeSourceResult m_result;
    // Owned here until run moves it into the result, which happens only when no error was
    // reported.
    std::unique_ptr<TSchematOceniania> m_scheme = std::make_unique<TSchematOceniania>();
    // The 1-based number of the line being parsed; 0 marks errors that belong to no line.
    int m_line = 0;
    // Set only once the scheme's name has been encoded successfully.
    bool m_named = false;
    // Becomes true at the first '*' line and is never reset. It separates the header's rules from
    // the body's.
    bool m_inBody = false;
    // Non-owning pointer into m_scheme->scales. A header '-' line adds a grade here; a stages
    // line, a scale line or any heading clears it.
    TSkalaOcen *m_scaleBeingDefined = nullptr;
    // m_path[i] is the open element at depth i + 1. These are non-owning pointers into the tree.
    std::vector<TElementSch *> m_path; // the current element and its ancestors
    // Applied to every following requirement and expression until the next "etap:" or heading.
    std::int32_t m_stage = AllStages;
    // A 1-based index into the element's scale; 0 means no grade has been chosen yet.
    std::int32_t m_grade = 0;
    // Target of "rodzice:" and "uczeń:" lines. Every other parsed line clears it, but blank and
    // comment lines return before that point and leave it set.
    TWyrazenieOcen *m_lastExpression = nullptr;
};

SchemeSourceResult SchemeSourceParser::run(const QByteArray &utf8)
{
    try {
        // The size is checked on the raw bytes, before any decoding.
        if (utf8.size() > MaxSchemeSourceSize) {
            error(QStringLiteral("plik jest zbyt duży"));
        } else {
            QByteArray bytes = utf8;
            // Drops a UTF-8 byte-order mark so the first line's keyword is not prefixed by it.
            if (bytes.startsWith("\xEF\xBB\xBF"))
                bytes.remove(0, 3);
            const QList<QByteArray> lines = bytes.split('\n');
            for (const QByteArray &raw : lines) {
                ++m_line;
                // A new decoder for each line keeps a bad byte from affecting the next line.
                // Splitting on '\n' cannot cut a character, because that byte never occurs inside
                // a UTF-8 multibyte sequence.
                QStringDecoder decoder(QStringDecoder::Utf8);
                QString line = decoder.decode(raw);
                if (decoder.hasError()) {
                    error(QStringLiteral("nieprawidłowy zapis UTF-8"));
                    continue;
                }
                // Accepts CRLF line ends as well.
                if (line.endsWith(QLatin1Char('\r')))
                    line.chop(1);
                parseLine(line);
            }
            m_line = 0;
            if (!m_named)
                error(QStringLiteral("brak wiersza „schemat: nazwa”"));
        }
    } catch (const TooManyErrors &) {
        // error has already stored MaxReportedErrors entries; this note is added after them.
        m_result.errors.push_back({0, QStringLiteral("zbyt wiele błędów; dalsze pominięto")});
    }
    // Any error at all withholds the scheme, so a partly built tree is never returned.
    if (m_result.errors.empty())
        m_result.scheme = std::move(m_scheme);
    return std::move(m_result);
}

void SchemeSourceParser::error(const QString &message)
{
    // The error is recorded before the limit check, so the error that reaches the limit is kept.
    m_result.errors.push_back({m_line, message});
    if (m_result.errors.size() >= MaxReportedErrors)
        throw TooManyErrors();
}

void SchemeSourceParser::parseLine(const QString &rawLine)
{
    // Trimming allows indentation and trailing spaces on any line.
    const QString line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
        return;
    if (line.startsWith(QLatin1Char('*'))) {
        m_lastExpression = nullptr;
        headingLine(line);
        return;
    }
    if (line.startsWith(QLatin1Char('-'))) {
        m_lastExpression = nullptr;
        listItemLine(line.mid(1).trimmed());
        return;
    }
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    // Rejects lines with no colon, and lines whose colon comes first and so leave the keyword
    // empty.
    if (colon <= 0) {
        m_lastExpression = nullptr;
        error(QStringLiteral("nie rozpoznano wiersza (oczekiwano „słowo: treść”, „* element” lub „- pozycja”)"));
        return;
    }
    // Only the first colon splits the line, so the value may contain colons. The keyword is
    // matched case-insensitively.
    const QString keyword = line.left(colon).trimmed().toLower();
    const QString value = line.mid(colon + 1).trimmed();
    // Advice lines keep m_lastExpression, so both "rodzice:" and "uczeń:" can follow the same
    // expression.
    if (keyword == QLatin1String("rodzice") || keyword == QStringLiteral("uczeń")) {
        addAdvice(keyword, value);
        return;
    }
    m_lastExpression = nullptr;
    keywordLine(keyword, value);
}

void SchemeSourceParser::keywordLine(const QString &keyword, const QString &value)
{
    if (keyword == QLatin1String("schemat"))
        defineScheme(value);
    else if (keyword == QStringLiteral("etapy kształcenia"))
        defineStages(value);
    else if (keyword == QLatin1String("skala ocen"))
        defineScale(value);
    else if (keyword == QLatin1String("skala"))
        chooseScale(value);
    else if (keyword == QLatin1String("etap"))
        chooseStage(value);
    else if (keyword == QLatin1String("ocena"))
        chooseGrade(value);
    else if (keyword == QLatin1String("wymaganie"))
        addRequirement(value);
    else
        error(QStringLiteral("nieznane słowo „%1:”").arg(keyword));
}

bool SchemeSourceParser::requireHeader(const QString &keyword)
{
    if (!m_inBody)
        return true;
    error(QStringLiteral("„%1:” należy do nagłówka, przed pierwszym elementem").arg(keyword));
    return false;
}

bool SchemeSourceParser::requireBody(const QString &keyword)
{
    if (m_inBody)
        return true;
    error(QStringLiteral("„%1:” może stać dopiero pod elementem schematu („* nazwa”)").arg(keyword));
    return false;
}

bool SchemeSourceParser::requireElement(const QString &keyword)
{
    // A body line may still lack an element: a first heading that was rejected enters the body but
    // opens nothing.
    if (!requireBody(keyword))
        return false;
    if (!m_path.empty())
        return true;
    error(QStringLiteral("„%1:” nie ma elementu, do którego mogłoby należeć").arg(keyword));
    return false;
}

bool SchemeSourceParser::requireText(const QString &text)
{
    if (!text.isEmpty())
        return true;
    error(QStringLiteral("brak treści"));
    return false;
}

// Checks that the text survives a round trip through Windows-1250. On failure it names the first
// character that does not survive on its own; otherwise it gives a general message. out is
// overwritten in both cases.
bool SchemeSourceParser::encode(const QString &text, std::string &out)
{
    out = ToWin1250(text);
    if (FromWin1250(out) == text)
        return true;
    for (QChar c : text) {
        if (FromWin1250(ToWin1250(QString(c))) != QString(c)) {
            error(QStringLiteral("znak „%1” (U+%2) nie istnieje w kodowaniu Windows-1250")
                      .arg(c)
                      .arg(c.unicode(), 4, 16, QLatin1Char('0')));
            return false;
        }
    }
    error(QStringLiteral("tekstu nie da się zapisać w kodowaniu Windows-1250"));
    return false;
}

const TSkalaOcen *SchemeSourceParser::elementScale() const
{
    // nullptr when no element is open or when findScale returns none for the element's scale
    // number.
    return m_path.empty() ? nullptr : m_scheme->findScale(m_path.back()->scale);
}

void SchemeSourceParser::defineScheme(const QString &value)
{
    if (!requireHeader(QStringLiteral("schemat")) || !requireText(value))
        return;
    if (m_named) {
        error(QStringLiteral("nazwa schematu podana drugi raz"));
        return;
    }
    if (encode(value, m_scheme->name))
        m_named = true;
}

void SchemeSourceParser::defineStages(const QString &value)
{
    if (!requireHeader(QStringLiteral("etapy kształcenia")) || !requireText(value))
        return;
    // A stages line ends any scale definition, so later '-' lines in the header are not added to
    // that scale.
    m_scaleBeingDefined = nullptr;
    for (const QString &part : value.split(QLatin1Char(';'))) {
        const QString name = part.trimmed();
        if (name.isEmpty()) {
            error(QStringLiteral("pusta nazwa etapu kształcenia"));
            continue;
        }
        if (name.compare(QStringLiteral("wszystkie"), Qt::CaseInsensitive) == 0) {
            error(QStringLiteral("„wszystkie” oznacza każdy etap i nie może być nazwą etapu"));
            continue;
        }
        std::string encoded;
        if (!encode(name, encoded))
            continue;
        bool duplicate = false;
        // Duplicates are compared on the encoded bytes.
        for (const auto &stage : m_scheme->stages)
            duplicate = duplicate || stage->name == encoded;
        if (duplicate) {
            error(QStringLiteral("etap „%1” podany drugi raz").arg(name));
            continue;
        }
        // Stage numbers start at 1 and go up by one, in the order the stages are listed.
        const std::int32_t numer = m_scheme->stages.empty() ? 1 : m_scheme->stages.back()->Numer + 1;
        m_scheme->stages.push_back(std::make_unique<TEtapKsztal>(numer, encoded));
    }
}

void SchemeSourceParser::defineScale(const QString &value)
{
    // Cleared before the checks, so a rejected "skala ocen:" line cannot let later grades fall
    // into the previous scale.
    m_scaleBeingDefined = nullptr;
    if (!requireHeader(QStringLiteral("skala ocen")) || !requireText(value))
        return;
    auto scale = std::make_unique<TSkalaOcen>();
    if (!encode(value, scale->name))
        return;
    for (const auto &existing : m_scheme->scales)
        if (existing->name == scale->name) {
            error(QStringLiteral("skala „%1” zdefiniowana drugi raz").arg(value));
            return;
        }
    scale->Numer = m_scheme->scales.empty() ? 1 : m_scheme->scales.back()->Numer + 1;
    m_scaleBeingDefined = scale.get();
    m_scheme->scales.push_back(std::move(scale));
}

void SchemeSourceParser::headingLine(const QString &line)
{
    int depth = 0;
    // Counts leading stars: "** Reading" has depth 2 and the name "Reading".
    while (depth < line.size() && line[depth] == QLatin1Char('*'))
        ++depth;
    const QString name = line.mid(depth).trimmed();
    // Every heading, even a rejected one, enters the body and resets the stage and grade.
    m_inBody = true;
    m_scaleBeingDefined = nullptr;
    m_stage = AllStages;
    m_grade = 0;
    if (depth > MaxElementDepth) {
        error(QStringLiteral("zbyt głębokie zagnieżdżenie elementów"));
        return;
    }
    // A heading may go at most one level deeper than the open path: with one open element, "***"
    // (depth 3 > 2) is rejected.
    if (depth > int(m_path.size()) + 1) {
        error(QStringLiteral("element o %1 gwiazdkach nie ma elementu nadrzędnego o %2").arg(depth).arg(depth - 1));
        return;
    }
    if (!requireText(name))
        return;
    auto element = std::make_unique<TElementSch>();
    if (!encode(name, element->name))
        return;
    // Trims the path down to the new element's ancestors. With [A, B, C] open and depth 2, the
    // path becomes [A], and the new element becomes a sibling of B.
    m_path.resize(std::size_t(depth - 1));
    TList<TElementSch> &siblings = m_path.empty() ? m_scheme->elements : m_path.back()->children;
    element->Numer = NextNumer(siblings);
    // A sub-element takes its parent's scale unless it names its own.
    element->scale = m_path.empty() ? NoScale : m_path.back()->scale;
    m_path.push_back(element.get());
    siblings.push_back(std::move(element));
}

void SchemeSourceParser::chooseScale(const QString &value)
{
    if (!requireElement(QStringLiteral("skala")) || !requireText(value))
        return;
    TElementSch *element = m_path.back();
    // The scale is locked once expressions exist, because their grades index into it.
    if (!element->expressions.empty()) {
        error(QStringLiteral("skalę elementu należy podać przed jego wyrażeniami"));
        return;
    }
    std::string encoded;
    if (!encode(value, encoded))
        return;
    for (const auto &scale : m_scheme->scales)
        if (scale->name == encoded) {
            element->scale = scale->Numer;
            // The chosen grade indexed the old scale, so it is dropped.
            m_grade = 0;
            return;
        }
    error(QStringLiteral("nieznana skala ocen „%1”").arg(value));
}

void SchemeSourceParser::chooseStage(const QString &value)
{
    if (!requireElement(QStringLiteral("etap")) || !requireText(value))
        return;
    // Changing the stage drops the grade, so each stage needs its own "ocena:".
    m_grade = 0;
    if (value.compare(QStringLiteral("wszystkie"), Qt::CaseInsensitive) == 0) {
        m_stage = AllStages;
        return;
    }
    std::string encoded;
    if (!encode(value, encoded))
        return;
    for (const auto &stage : m_scheme->stages)
        if (stage->name == encoded) {
            m_stage = stage->Numer;
            return;
        }
    error(QStringLiteral("nieznany etap kształcenia „%1” (znane etapy podaje wiersz „etapy kształcenia:”)").arg(value));
}

void SchemeSourceParser::chooseGrade(const QString &value)
{
    if (!requireElement(QStringLiteral("ocena")) || !requireText(value))
        return;
    m_grade = 0;
    const TSkalaOcen *scale = elementScale();
    if (!scale) {
        error(QStringLiteral("element nie ma skali ocen; należy najpierw podać „skala:”"));
        return;
    }
    std::string encoded;
    if (!encode(value, encoded))
        return;
    // A grade's text is matched first and gives its 1-based position. Otherwise a number is
    // accepted if gradeName returns a name for it, so "3" picks the third grade.
    for (std::size_t i = 0; i < scale->grades.size(); ++i)
        if (scale->grades[i]->Tekst == encoded) {
            m_grade = std::int32_t(i + 1);
            return;
        }
    bool isNumber = false;
    const int position = value.toInt(&isNumber);
    if (isNumber && scale->gradeName(position)) {
        m_grade = position;
        return;
    }
    error(QStringLiteral("ocena „%1” nie należy do skali „%2”").arg(value, FromWin1250(scale->name)));
}

void SchemeSourceParser::addRequirement(const QString &value)
{
    if (!requireElement(QStringLiteral("wymaganie")))
        return;
    if (const QString problem = CheckPlainText(value); !problem.isEmpty()) {
        error(QStringLiteral("wymaganie: %1").arg(problem));
        return;
    }
    TElementSch *element = m_path.back();
    auto requirement = std::make_unique<TWymaganieOczek>();
    if (!encode(value, requirement->text))
        return;
    requirement->Numer = NextNumer(element->requirements);
    // The stage comes from the last "etap:" line, or AllStages after a heading.
    requirement->stage = m_stage;
    element->requirements.push_back(std::move(requirement));
}

void SchemeSourceParser::listItemLine(const QString &text)
{
    // In the header, a '-' line adds a grade to the scale being defined; a repeated grade text is
    // rejected.
    if (!m_inBody) {
        if (!m_scaleBeingDefined) {
            error(QStringLiteral("stopień skali bez poprzedzającego „skala ocen:”"));
            return;
        }
        if (!requireText(text))
            return;
        std::string encoded;
        if (!encode(text, encoded))
            return;
        for (const auto &grade : m_scaleBeingDefined->grades)
            if (grade->Tekst == encoded) {
                error(QStringLiteral("stopień „%1” powtórzony w skali").arg(text));
                return;
            }
        m_scaleBeingDefined->grades.push_back(std::make_unique<TSerialString>(encoded));
        return;
    }
    // In the body, an expression needs both a scale on its element and a chosen grade.
    if (!elementScale()) {
        error(QStringLiteral("wyrażenie w elemencie bez skali ocen; należy podać „skala:”"));
        return;
    }
    if (m_grade == 0) {
        error(QStringLiteral("wyrażenie bez oceny; należy je poprzedzić wierszem „ocena:”"));
        return;
    }
    if (const QString problem = CheckTemplate(text); !problem.isEmpty()) {
        error(QStringLiteral("wyrażenie: %1").arg(problem));
        return;
    }
    TElementSch *element = m_path.back();
    auto expression = std::make_unique<TWyrazenieOcen>();
    if (!encode(text, expression->text))
        return;
    expression->Numer = NextNumer(element->expressions);
    expression->stage = m_stage;
    expression->grade = m_grade;
    // Remembered so that the advice lines which follow attach to this expression.
    m_lastExpression = expression.get();
    element->expressions.push_back(std::move(expression));
}

void SchemeSourceParser::addAdvice(const QString &keyword, const QString &value)
{
    if (!m_lastExpression) {
        error(QStringLiteral("„%1:” musi stać zaraz pod wyrażeniem oceniającym („- …”)").arg(keyword));
        return;
    }
    std::string &target =
        keyword == QLatin1String("rodzice") ? m_lastExpression->parentsAdvice : m_lastExpression->studentAdvice;
    // Each kind of advice may be given once per expression.
    if (!target.empty()) {
        error(QStringLiteral("„%1:” podane drugi raz dla tego samego wyrażenia").arg(keyword));
        return;
    }
    if (const QString problem = CheckTemplate(value); !problem.isEmpty()) {
        error(QStringLiteral("zalecenie: %1").arg(problem));
        return;
    }
    encode(value, target);
}

} // namespace

// Builds a fresh parser on each call, since run does not reset the parser's state.
SchemeSourceResult CompileSchemeSource(const QByteArray &utf8)
{
    SchemeSourceParser parser;
    return parser.run(utf8);
}

} // namespace werdana
