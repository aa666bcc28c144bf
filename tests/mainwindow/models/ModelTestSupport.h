#pragma once

// Shared pieces of the model tests: one QGuiApplication (no widgets), and a
// group document holding a small class with one assessment.

#include "group_fixture.h"

#include "group/GroupDocument.h"
#include "group/GroupOperations.h"

#include <QGuiApplication>

inline void EnsureGuiApp()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "werdana_mainwindow_model_tests";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// richGroup (two students, two assessments) opened in a document, with the
// first assessment current.
struct OpenClass
{
    OpenClass()
    {
        EnsureGuiApp();
        doc.adopt(group_fixture::richGroup(), QString());
        doc.setCurrentAssessment(assessment());
    }
    werdana::TOcena *assessment() const { return doc.group()->assessments[0].get(); }
    werdana::TOcenaElementSch *top() const { return assessment()->elements[0].get(); }
    werdana::TUczen *zosia() const { return doc.group()->students[0].get(); } // Numer 1, girl
    werdana::TUczen *jan() const { return doc.group()->students[1].get(); }   // Numer 3, boy

    werdana::GroupDocument doc;
};
