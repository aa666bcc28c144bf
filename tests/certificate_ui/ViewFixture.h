#pragma once

// The certificate view on the shipped template, with a student's values,
// in an offscreen window of a fixed size.

#include "../group/group_fixture.h"

#include "certificate/TemplateReader.h"
#include "certificate/ui/CertificateView.h"
#include "core/Config.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <memory>

inline void EnsureWidgetApp()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "werdana_widget_tests";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    // Millimetres are written as a teacher here writes them: "1,5".
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
}

// The folder of the shipped templates: the tests run in the program folder.
inline QString ShippedFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

class ViewFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureWidgetApp();
        werdana::Cfg() = werdana::ConfigVariables();
        m_group = group_fixture::richGroup();
        m_view = std::make_unique<werdana::TOMDokument>();
        m_view->UstawDpi(96, 96);
        m_view->resize(1000, 700);
        m_view->UstawKatalogObrazow(ShippedFolder());
        m_view->UstawDokument(werdana::LoadTemplateFile(ShippedFolder() + QStringLiteral("MENiS_I_1_2.xml")));
        m_values.UstawKontekst(girl(), assessment());
        m_view->UstawWartosci(&m_values);
        m_view->UstawStrone(0);
        m_view->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        m_view.reset();
        werdana::Cfg() = werdana::ConfigVariables();
    }

    werdana::TUczen *girl() const { return m_group->students[0].get(); }
    werdana::TUczen *boy() const { return m_group->students[1].get(); }
    werdana::TOcena *assessment() const { return m_group->assessments[1].get(); }

    // The slot of the named field on the page shown.
    int field(const char *nazwa) const
    {
        const werdana::TDokStrona *page = m_view->Strona();
        for (int i = 0; page && i < page->Count(); ++i)
            if (page->Pole(i) && page->Pole(i)->nazwa == nazwa)
                return i;
        return -1;
    }

    std::unique_ptr<werdana::TWerdana> m_group;
    werdana::TWartoscPolaDoku m_values;
    std::unique_ptr<werdana::TOMDokument> m_view;
};
