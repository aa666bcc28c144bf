#include "SpellChecker.h"

#include "spelling/ExpressionReadings.h"

#include <algorithm>

namespace werdana {

namespace {

SpellChecker *g_instance = nullptr;

// A cache of this many words covers every text of a class many times over;
// beyond it the cache starts again rather than grow without end.
constexpr qsizetype MaxCachedWords = 50000;

} // namespace

SpellChecker::SpellChecker(
    std::shared_ptr<const HunspellDictionary> dictionary, UserWordList userWords, QObject *parent)
    : QObject(parent), m_dictionary(std::move(dictionary)), m_userWords(std::move(userWords))
{
}

SpellChecker::~SpellChecker()
{
    // A reading still under way ends first; what it posts here is dropped
    // with this object.
    m_load.reset();
    if (g_instance == this)
        g_instance = nullptr;
}

SpellChecker *SpellChecker::instance()
{
    return g_instance;
}

void SpellChecker::setInstance(SpellChecker *checker)
{
    g_instance = checker;
}

void SpellChecker::setDictionaryLoad(std::unique_ptr<DictionaryLoad> load)
{
    m_load = std::move(load);
}

void SpellChecker::startLoading()
{
    if (!m_load || m_load->isStarted())
        return;
    m_load->start([this] {
        QMetaObject::invokeMethod(this, &SpellChecker::takeLoadedDictionary, Qt::QueuedConnection);
    });
}

void SpellChecker::takeLoadedDictionary()
{
    // Already taken by a wait, or posted by a reading that has not ended.
    if (!m_load || !m_load->isReady())
        return;
    waitForDictionary();
}

bool SpellChecker::waitForDictionary()
{
    if (m_load) {
        m_dictionary = m_load->wait();
        m_load.reset();
        forgetCache();
        emit dictionaryLoaded();
    }
    return hasDictionary();
}

void SpellChecker::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit wordsChanged();
}

bool SpellChecker::lookUp(const QString &word) const
{
    if (m_userWords.contains(word) || m_ignored.contains(word) || m_documentWords.contains(word) ||
        m_programWords.contains(word))
        return true;
    if (m_dictionary->spell(word))
        return true;
    // A word written with a capital at the start of a sentence is known when
    // its lower-case form is one of the teacher's or the document's words.
    const QString lower = word.toLower();
    return lower != word && (m_userWords.contains(lower) || m_ignored.contains(lower) || m_documentWords.contains(lower));
}

bool SpellChecker::isKnown(const QString &word) const
{
    if (!m_dictionary)
        return true;
    const auto cached = m_cache.constFind(word);
    if (cached != m_cache.cend())
        return *cached;
    if (m_cache.size() >= MaxCachedWords)
        m_cache.clear();
    const bool known = lookUp(word);
    m_cache.insert(word, known);
    return known;
}

QList<MisspeltWord> SpellChecker::misspeltWords(QStringView text, TextKind kind) const
{
    QList<MisspeltWord> result;
    if (!isActive())
        return result;
    if (kind == TextKind::Plain) {
        for (const TextSpan &span : WordSpans(text)) {
            QString word = text.mid(span.start, span.length).toString();
            if (!isKnown(word))
                result.append({span, std::move(word)});
        }
        return result;
    }
    // A word misspelt in either reading is marked over the template
    // characters it came from; both readings share most words, so the second
    // finds them in the cache.
    for (const MappedText &reading : ExpressionReadings(text)) {
        for (const TextSpan &span : WordSpans(reading.text)) {
            QString word = reading.text.mid(span.start, span.length);
            if (isKnown(word))
                continue;
            const int from = reading.origin[span.start];
            const int to = reading.origin[span.end() - 1] + 1;
            const TextSpan mapped{from, to - from};
            const bool already = std::any_of(
                result.cbegin(), result.cend(), [&](const MisspeltWord &m) { return m.span == mapped; });
            if (!already)
                result.append({mapped, std::move(word)});
        }
    }
    std::stable_sort(result.begin(), result.end(),
        [](const MisspeltWord &a, const MisspeltWord &b) { return a.span.start < b.span.start; });
    return result;
}

QList<TextSpan> SpellChecker::misspelt(QStringView text, TextKind kind) const
{
    QList<TextSpan> spans;
    for (const MisspeltWord &m : misspeltWords(text, kind))
        spans.append(m.span);
    return spans;
}

QStringList SpellChecker::unknownWords(QStringView text, TextKind kind)
{
    waitForDictionary();
    QStringList words;
    if (!isActive())
        return words;
    auto collect = [&](QStringView reading) {
        for (const TextSpan &span : WordSpans(reading)) {
            const QString word = reading.mid(span.start, span.length).toString();
            if (!isKnown(word) && !words.contains(word))
                words.append(word);
        }
    };
    if (kind == TextKind::Plain) {
        collect(text);
    } else {
        for (const MappedText &reading : ExpressionReadings(text))
            collect(reading.text);
    }
    return words;
}

QStringList SpellChecker::suggestions(const QString &word, int limit) const
{
    if (!m_dictionary)
        return {};
    QStringList all = m_dictionary->suggest(word);
    all.removeDuplicates();
    if (all.size() > limit)
        all.resize(limit);
    return all;
}

void SpellChecker::forgetCache()
{
    m_cache.clear();
    emit wordsChanged();
}

bool SpellChecker::addToUserList(const QString &word)
{
    const bool written = m_userWords.add(word);
    forgetCache();
    return written;
}

void SpellChecker::ignoreAll(const QString &word)
{
    m_ignored.insert(word);
    forgetCache();
}

void SpellChecker::setProgramWords(const QSet<QString> &words)
{
    m_programWords = words;
    forgetCache();
}

void SpellChecker::setDocumentWords(const QStringList &words)
{
    QSet<QString> set(words.begin(), words.end());
    if (set == m_documentWords)
        return;
    m_documentWords = std::move(set);
    forgetCache();
}

} // namespace werdana
