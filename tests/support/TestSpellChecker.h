#pragma once

// The process-wide spell-checker with the Polish dictionary, installed for
// one test (make it before the editors: they find it when they are made),
// and a look at a drawn editor for the red wavy underline.

#include "spelling/HunspellDictionary.h"
#include "spelling/SpellChecker.h"
#include "spelling/SpellingSetup.h"
#include "spelling/UserWordList.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <memory>

class TestSpellChecker
{
public:
    TestSpellChecker()
    {
        // Loaded once per test program: it takes a while.
        static const std::shared_ptr<const werdana::HunspellDictionary> dictionary = werdana::OpenPolishDictionary();
        if (!dictionary)
            return;
        m_previous = werdana::SpellChecker::instance();
        m_checker = std::make_unique<werdana::SpellChecker>(dictionary,
            werdana::UserWordList(m_dir.filePath(QStringLiteral("słownik.txt"))));
        werdana::SpellChecker::setInstance(m_checker.get());
    }
    ~TestSpellChecker()
    {
        if (m_checker)
            werdana::SpellChecker::setInstance(m_previous);
    }
    TestSpellChecker(const TestSpellChecker &) = delete;
    TestSpellChecker &operator=(const TestSpellChecker &) = delete;

    // False when no Polish dictionary is installed (the test skips).
    bool ready() const { return m_checker != nullptr; }
    werdana::SpellChecker *operator->() const { return m_checker.get(); }

private:
    QTemporaryDir m_dir;
    werdana::SpellChecker *m_previous = nullptr;
    std::unique_ptr<werdana::SpellChecker> m_checker;
};

// Whether the widget, drawn as it is now, shows the underline's red anywhere.
inline bool ShowsSpellingUnderline(QWidget &widget)
{
    const QImage image = widget.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The wavy line is drawn smoothed: its edges are pink, not red.
            if (c.red() - std::max(c.green(), c.blue()) > 60)
                return true;
        }
    return false;
}
