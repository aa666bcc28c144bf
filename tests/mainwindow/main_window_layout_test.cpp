// The splitters of the window across restarts with one settings folder: the
// defaults on a first start, and the sizes the teacher left on the next.

#include "MainWindowTestSupport.h"
#include "WidgetTestApp.h"

#include "core/TConfig.h"
#include "mainwindow/LeftPanel.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/grading/GradingTab.h"
#include "mainwindow/grading/SchemeTreeView.h"

#include <QApplication>
#include <QSplitter>

#include <gtest/gtest.h>

#include <memory>

using namespace werdana;

namespace {

struct Splits
{
    int panelu, oceny, wymagan, zalecen;
    bool operator==(const Splits &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Splits &s)
{
    return out << s.panelu << "/" << s.oceny << "/" << s.wymagan << "/" << s.zalecen;
}

Splits Stored()
{
    TConfig config(WerdanaProgramKey());
    config.UseUser();
    config.OpenSection(QStringLiteral("Okno główne"));
    return {config.ReadInteger(QStringLiteral("Podział panelu"), -1),
        config.ReadInteger(QStringLiteral("Podział oceny"), -1),
        config.ReadInteger(QStringLiteral("Podział wymagań"), -1),
        config.ReadInteger(QStringLiteral("Podział zaleceń"), -1)};
}

Splits Shown(MainWindow &window)
{
    GradingTab &grading = window.gradingTab();
    return {window.leftPanel().splitter()->sizes().value(1), grading.schemeTreeWidth(), grading.requirementsHeight(),
        grading.recommendationsHeight()};
}

// One run of the program: the window shown at a teacher's screen size,
// something done with it, then closed as the program closes it.
template<typename Work>
void RunProgram(Work work)
{
    MainWindow window;
    window.setGeometry(0, 0, 1366, 768);
    ShowActive(window);
    QApplication::processEvents();
    work(window);
    ASSERT_TRUE(window.close());
}

} // namespace

TEST(MainWindowLayout, SplittersStartAtTheirDefaultsAndComeBackAsTheTeacherLeftThem)
{
    MainWindowEnv e;
    MessageRecorder messages;
    // The scheme tree and the requirements follow what they show (0) until
    // they are moved.
    const Splits defaults{101, 0, 0, 72};
    const Splits moved{160, 230, 90, 120};

    RunProgram([&](MainWindow &window) {
        EXPECT_EQ(Shown(window), defaults) << "first start";
        EXPECT_GE(window.gradingTab().schemeTree()->width(), 150);
    });
    EXPECT_EQ(Stored(), defaults) << "a first start stores the defaults";

    RunProgram([&](MainWindow &window) {
        EXPECT_EQ(Shown(window), defaults);
        window.leftPanel().setAssessmentPanelHeight(moved.panelu);
        window.gradingTab().setSchemeTreeWidth(moved.oceny);
        window.gradingTab().setRequirementsHeight(moved.wymagan);
        window.gradingTab().setRecommendationsHeight(moved.zalecen);
        QApplication::processEvents();
        EXPECT_EQ(Shown(window), moved);
    });
    EXPECT_EQ(Stored(), moved);

    for (int restart = 0; restart < 2; ++restart) {
        RunProgram([&](MainWindow &window) { EXPECT_EQ(Shown(window), moved) << "restart " << restart; });
        EXPECT_EQ(Stored(), moved) << "restart " << restart;
    }
}
