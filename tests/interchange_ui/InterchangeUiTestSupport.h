#pragma once

// Shared pieces of the interchange window tests: one QApplication for the
// suite, file dialogs and a student chooser that answer in code, and a
// small group with its UCZ files.

#include "MessageRecorder.h"
#include "TempEnv.h"
#include "../interchange/ucz_writer.h"

#include "core/Support.h"
#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/Group.h"
#include "group/StudentChooser.h"
#include "interchange/ui/FilePicker.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <deque>
#include <memory>
#include <set>

inline QApplication &TestApp()
{
    static int argc = 1;
    static char name[] = "werdana_interchange_ui_tests";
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

// Answers the file and folder dialogs from queues; an empty queue answers
// as Cancel. Records what was asked.
class ScriptedPicker : public werdana::FilePicker
{
public:
    struct Log
    {
        QStringList asked; // "open: title", "save: title", "folder: title"
        QList<werdana::FileRequest> requests;
    };

    explicit ScriptedPicker(std::shared_ptr<Log> log = std::make_shared<Log>()) : log(std::move(log)) {}

    QString openFile(QWidget *, const werdana::FileRequest &request) override
    {
        log->asked.append(QStringLiteral("open: ") + request.title);
        log->requests.append(request);
        return take(files);
    }
    QString saveFile(QWidget *, const werdana::FileRequest &request) override
    {
        log->asked.append(QStringLiteral("save: ") + request.title);
        log->requests.append(request);
        return take(files);
    }
    QString chooseFolder(QWidget *, const QString &title, const QString &) override
    {
        log->asked.append(QStringLiteral("folder: ") + title);
        return take(folders);
    }

    std::deque<QString> files;
    std::deque<QString> folders;
    std::shared_ptr<Log> log;

private:
    static QString take(std::deque<QString> &queue)
    {
        if (queue.empty())
            return {};
        QString answer = queue.front();
        queue.pop_front();
        return answer;
    }
};

// Ticks the listed indexes (or every entry), or cancels.
class ScriptedChooser : public werdana::StudentChooser
{
public:
    struct Script
    {
        bool confirm = true;
        bool all = false;
        std::set<int> ticked;
        std::vector<werdana::ChooserEntry> shown; // what the last chooser listed
        int made = 0;
    };

    explicit ScriptedChooser(std::shared_ptr<Script> script) : m_script(std::move(script)) {}

    bool choose(const std::vector<werdana::ChooserEntry> &entries) override
    {
        m_script->shown = entries;
        for (const werdana::ChooserEntry &e : entries)
            if (m_script->all || m_script->ticked.count(e.index))
                m_chosen.insert(e.index);
        return m_script->confirm;
    }
    bool isChosen(int index) const override { return m_chosen.count(index) > 0; }

private:
    std::shared_ptr<Script> m_script;
    std::set<int> m_chosen;
};

inline std::unique_ptr<werdana::TUczen> MakeStudent(std::int32_t numer, const char *first, const char *last)
{
    auto s = std::make_unique<werdana::TUczen>();
    s->Numer = numer;
    s->pd(werdana::PdImie) = ucz_writer::w(first);
    s->pd(werdana::PdNazwisko) = ucz_writer::w(last);
    return s;
}

inline std::unique_ptr<werdana::TOcena> MakeAssessment(std::int32_t numer, const char *name, const char *stage)
{
    auto o = std::make_unique<werdana::TOcena>();
    o->Numer = numer;
    o->name = ucz_writer::w(name);
    o->stage = 2;
    o->stageName = ucz_writer::w(stage);
    o->scales = std::make_unique<werdana::TList<werdana::TSkalaOcen>>();
    return o;
}

// Klasa 2b: Jan Nowak, Ewa Kowalska, Zofia Żak; the assessments "Roczna"
// (Klasa 2) and "Śródroczna" (Klasa 2).
inline std::unique_ptr<werdana::TWerdana> SampleGroup()
{
    auto g = werdana::NewGroup();
    g->name = ucz_writer::w("Klasa 2b");
    g->students.push_back(MakeStudent(1, "Jan", "Nowak"));
    g->students.push_back(MakeStudent(2, "Ewa", "Kowalska"));
    g->students.push_back(MakeStudent(3, "Zofia", "Żak"));
    g->assessments.push_back(MakeAssessment(1, "Roczna", "Klasa 2"));
    g->assessments.push_back(MakeAssessment(2, "Śródroczna", "Klasa 2"));
    return g;
}

// A UCZ record (version -6) of the student, with a behaviour text.
inline werdana::TUczUczen UczRecord(const char *first, const char *last, const char *behaviour)
{
    werdana::TUczUczen u = ucz_writer::sampleRecord(-6);
    u.imie = ucz_writer::w(first);
    u.nazwisko = ucz_writer::w(last);
    u.listy[0] = {ucz_writer::w(behaviour)};
    return u;
}

// Writes the folder tree the old program left: one subfolder per assessment.
// Roczna: Jan Nowak, a student the group lacks, a damaged file;
// Śródroczna: Ewa Kowalska.
inline QString WriteUczFolder(const QString &root)
{
    QDir().mkpath(root + "/Roczna");
    QDir().mkpath(root + QString::fromUtf8("/Śródroczna"));
    ucz_writer::writeFile(root + "/Roczna/a_nowak.ucz", ucz_writer::uczBytes(UczRecord("Jan", "Nowak", "Grzeczny.")));
    ucz_writer::writeFile(root + "/Roczna/b_obcy.ucz",
        ucz_writer::uczBytes(UczRecord("Piotr", "Zieliński", "Nie z tej klasy.")));
    const std::string whole = ucz_writer::uczBytes(UczRecord("Zofia", "Żak", "Urwany."));
    ucz_writer::writeFile(root + "/Roczna/c_zepsuty.ucz", whole.substr(0, whole.size() / 2));
    ucz_writer::writeFile(root + QString::fromUtf8("/Śródroczna/kowalska.ucz"),
        ucz_writer::uczBytes(UczRecord("Ewa", "Kowalska", "Pilna.")));
    return root;
}

// The certificate value of the student for the assessment, or "<none>".
inline std::string StudentValue(const werdana::TUczen &student, std::int32_t assessment, const char *name)
{
    const werdana::TUczenWypDok *data = werdana::StudentCertificateData(student, assessment);
    const werdana::TOcenaWypPola *value = data ? werdana::FindValue(data->values, name) : nullptr;
    return value ? value->value : "<none>";
}
