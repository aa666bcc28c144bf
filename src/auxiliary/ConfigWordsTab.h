#pragma once

#include "ConfigTab.h"

#include <functional>

class QListWidget;
class QPushButton;

namespace werdana {

// "&Wyrazy": the sorted list of words that must not end a printed line.
class ConfigWordsTab : public ConfigTab
{
    Q_OBJECT

public:
    explicit ConfigWordsTab(QWidget *parent = nullptr);

    void load(const ConfigVariables &settings) override;
    void apply(ConfigVariables &settings) const override;

    QListWidget *list() const { return m_list; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *removeButton() const { return m_remove; }

    // "&Dodaj": asks for a word (lower-cased), adds it when it is not listed
    // yet and selects it either way.
    void addWord();
    // "&Usuń": asks before removing the selected word.
    void removeWord();

    // How a word is asked for (the one-line text dialog); tests answer in code.
    using WordQuestion = std::function<bool(QWidget *parent, QString &word)>;
    void setWordQuestion(WordQuestion question) { m_askWord = std::move(question); }

private:
    // The row of the word, compared without regard to letter case, or -1.
    int rowOf(const QString &word) const;
    int insertSorted(const QString &word);

    QListWidget *m_list = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    WordQuestion m_askWord;
};

} // namespace werdana
