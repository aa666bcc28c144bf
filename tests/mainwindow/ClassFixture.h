#pragma once

// A small class for the student tests, built in code: students with names,
// register numbers and ticks in one assessment.

#include "core/Win1250.h"
#include "group/Group.h"
#include "group/GroupDocument.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace class_fixture {

using namespace werdana;

inline std::string w(const QString &text)
{
    return ToWin1250(text);
}

inline std::unique_ptr<TUczen> Student(std::int32_t numer, const QString &surname, const QString &firstName,
    std::int32_t sex = SexFemale, const QString &registerNumber = QString())
{
    auto s = std::make_unique<TUczen>();
    s->Numer = numer;
    s->pd(PdNazwisko) = w(surname);
    s->pd(PdImie) = w(firstName);
    s->pd(PdMiejsceUrodzenia) = w(QStringLiteral("Kraków"));
    s->pd(PdNrWDzienniku) = w(registerNumber);
    s->sex = sex;
    s->voivodeship = 6;
    return s;
}

// "Klasa 2b": Nowak Zofia (1), Kowalski Jan (2), Adamska Ewa (3), with
// register numbers 12, 3 and 7; one assessment whose element has
// assignments of students 1 and 2.
inline std::unique_ptr<TWerdana> SmallClass()
{
    auto g = std::make_unique<TWerdana>();
    g->name = w(QStringLiteral("Klasa 2b"));
    g->assessor = w(QStringLiteral("Anna Wiśniewska"));
    g->students.push_back(Student(1, QStringLiteral("Nowak"), QStringLiteral("Zofia"), SexFemale, QStringLiteral("12")));
    g->students.push_back(Student(2, QStringLiteral("Kowalski"), QStringLiteral("Jan"), SexMale, QStringLiteral("3")));
    g->students.push_back(Student(3, QStringLiteral("Adamska"), QStringLiteral("Ewa"), SexFemale, QStringLiteral("7")));
    g->students[1]->pd(PdNrEwidencyjny) = "E/2";

    auto assessment = std::make_unique<TOcena>();
    assessment->Numer = 1;
    assessment->name = w(QStringLiteral("Ocena roczna"));
    assessment->scales = std::make_unique<TList<TSkalaOcen>>();
    auto element = std::make_unique<TOcenaElementSch>();
    element->Numer = 1;
    element->name = w(QStringLiteral("Edukacja polonistyczna"));
    for (std::int32_t student : {1, 2}) {
        auto a = std::make_unique<TPrzypisanieOcen>();
        a->student = student;
        a->ticks.push_back(0);
        element->assignments.push_back(std::move(a));
    }
    assessment->elements.push_back(std::move(element));
    g->assessments.push_back(std::move(assessment));
    g->currentAssessment = 1;
    return g;
}

// Runs scripted steps on the modal dialogs a command opens: whenever another
// window becomes the active modal one (a new dialog, or the one under a
// dialog that just closed), it gets the next step.
class ModalScript : public QObject
{
public:
    using Step = std::function<void(QWidget *)>;

    ModalScript()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    void then(Step step) { m_steps.push_back(std::move(step)); }
    int pending() const { return int(m_steps.size()); }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || m_steps.empty() || modal == m_last)
            return;
        m_last = modal;
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        // Run outside this timer's event: a timer does not fire again while
        // its event runs, and a step may open a nested dialog.
        QTimer::singleShot(0, [step, target = QPointer<QWidget>(modal)] {
            if (target)
                step(target);
        });
    }

    QTimer m_timer;
    std::deque<Step> m_steps;
    QPointer<QWidget> m_last;
};

} // namespace class_fixture
