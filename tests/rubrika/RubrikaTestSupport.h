#pragma once

#include "MessageRecorder.h"

// Shared pieces of the editor's tests: one QApplication for the suite, a
// message hook that records what the user would have been told and answers
// as scripted, and a small but realistic scheme.

#include "core/Messages.h"
#include "core/Win1250.h"
#include "schemes/Scheme.h"

#include <QApplication>
#include <QList>
#include <QString>

#include <deque>
#include <memory>

inline QApplication &TestApp()
{
    static int argc = 1;
    static char name[] = "werdana_rubrika_tests";
    static char *argv[] = {name, nullptr};
    static QApplication *app = qobject_cast<QApplication *>(QCoreApplication::instance())
        ? qobject_cast<QApplication *>(QCoreApplication::instance())
        : new QApplication(argc, argv);
    return *app;
}

// A member to declare before any widget member of a fixture.
struct AppGuard
{
    AppGuard() { TestApp(); }
};

inline std::string W(const char16_t *text)
{
    return werdana::ToWin1250(QString::fromUtf16(text));
}

// Two stages (numbers 1 and 2), one scale of three grades (number 1), and
// the elements "Edukacja polonistyczna" (with two children and, at depth 2,
// a grandchild) and "Edukacja matematyczna". The first element has the scale,
// two requirements (every stage and stage 1) and three expressions (every
// stage, stage 1, stage 2).
inline std::unique_ptr<werdana::TSchematOceniania> SampleScheme()
{
    using namespace werdana;
    auto s = std::make_unique<TSchematOceniania>();
    s->name = W(u"Kształcenie zintegrowane");
    s->stages.push_back(std::make_unique<TEtapKsztal>(1, W(u"Klasa 1")));
    s->stages.push_back(std::make_unique<TEtapKsztal>(2, W(u"Klasa 2")));

    auto scale = std::make_unique<TSkalaOcen>();
    scale->Numer = 1;
    scale->name = W(u"Skala opisowa");
    for (const char16_t *g : {u"wspaniale", u"dobrze", u"słabo"})
        scale->grades.push_back(std::make_unique<TSerialString>(W(g)));
    s->scales.push_back(std::move(scale));

    auto polish = std::make_unique<TElementSch>();
    polish->Numer = 1;
    polish->name = W(u"Edukacja polonistyczna");
    polish->scale = 1;
    auto requirement = [](std::int32_t numer, std::int32_t stage, const char16_t *text) {
        auto r = std::make_unique<TWymaganieOczek>();
        r->Numer = numer;
        r->stage = stage;
        r->text = W(text);
        return r;
    };
    polish->requirements.push_back(requirement(1, 0, u"Czyta ze zrozumieniem"));
    polish->requirements.push_back(requirement(2, 1, u"Pisze litery"));
    auto expression = [](std::int32_t numer, std::int32_t stage, int grade, const char16_t *text) {
        auto e = std::make_unique<TWyrazenieOcen>();
        e->Numer = numer;
        e->stage = stage;
        e->grade = grade;
        e->text = W(text);
        return e;
    };
    polish->expressions.push_back(expression(1, 0, 1, u"$M czyta płynnie."));
    polish->expressions.push_back(expression(2, 1, 2, u"$M pisze staranni[e/e]."));
    polish->expressions.push_back(expression(3, 2, 3, u"$M myli litery."));
    polish->expressions[0]->parentsAdvice = W(u"Czytać z dzieckiem codziennie.");

    auto child = [](std::int32_t numer, const char16_t *name) {
        auto e = std::make_unique<TElementSch>();
        e->Numer = numer;
        e->name = W(name);
        return e;
    };
    polish->children.push_back(child(1, u"Mówienie"));
    polish->children.push_back(child(2, u"Pisanie"));
    polish->children[0]->children.push_back(child(1, u"Opowiadanie"));
    s->elements.push_back(std::move(polish));
    s->elements.push_back(child(2, u"Edukacja matematyczna"));
    return s;
}
