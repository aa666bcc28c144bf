/*
 * Opens the certificate tab over a GroupDocument that holds group_fixture::richGroup, with the
 * shipped templates, in a 1200×800 window. SetUp resets the global configuration to defaults
 * before building the tab, and TearDown destroys the tab before resetting it again. The helpers
 * pick the first two students and the second assessment, and give the index of a named field on
 * the page the view shows.
 */
#pragma once

// The certificate tab over a group document holding a small class, with the
// shipped templates, in an offscreen window.

#include "../certificate_ui/ViewFixture.h"
#include "MessageRecorder.h"
#include "TempEnv.h"

#include "certificate/ui/CertificateView.h"
#include "group/GroupDocument.h"
#include "mainwindow/certificate/CertificateTab.h"

#include <QAction>

class TabFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureWidgetApp();
        m_env = std::make_unique<TempEnv>();
        werdana::Cfg() = werdana::ConfigVariables();
        m_document.adopt(group_fixture::richGroup(), QString());
        m_tab = std::make_unique<werdana::CertificateTab>(m_document);
        m_tab->resize(1200, 800);
        m_tab->setTemplateFolder(ShippedFolder());
        // A failed template load stops SetUp here, so no test runs against an empty view.
        ASSERT_TRUE(m_tab->loadTemplate());
        m_tab->show();
    }
    void TearDown() override
    {
        m_tab.reset();
        werdana::Cfg() = werdana::ConfigVariables();
    }

    werdana::TUczen *girl() const { return m_document.group()->students[0].get(); }
    werdana::TUczen *boy() const { return m_document.group()->students[1].get(); }
    werdana::TOcena *assessment() const { return m_document.group()->assessments[1].get(); }
    werdana::TOMDokument *view() const { return m_tab->view(); }
    QAction *action(const char *name) const { return m_tab->action(QString::fromLatin1(name)); }

    void selectGirl()
    {
        m_document.setCurrentAssessment(assessment());
        m_document.setCurrentStudent(girl());
    }

    // Returns -1 when no page is shown or no field has that name; null slots are skipped.
    int field(const char *nazwa) const
    {
        const werdana::TDokStrona *page = view()->Strona();
        for (int i = 0; page && i < page->Count(); ++i)
            if (page->Pole(i) && page->Pole(i)->nazwa == nazwa)
                return i;
        return -1;
    }

    std::unique_ptr<TempEnv> m_env;
    werdana::GroupDocument m_document;
    std::unique_ptr<werdana::CertificateTab> m_tab;
};
