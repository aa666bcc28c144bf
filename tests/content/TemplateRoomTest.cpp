// The shipped templates have room for what the shipped schemes write: with
// a tick in every element at any grade level (even the longest sentence of
// each), for a girl or a boy named by name or not, the behaviour and the
// compulsory education blocks fit in both template sets.

#include "BlockFit.h"

#include "certificate/Template.h"
#include "certificate/TemplateReader.h"
#include "certificate/TemplateSets.h"
#include "core/Config.h"

#include <QDir>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace werdana;

TEST(TemplateRoom, EveryShippedSchemeFitsAtEveryLevel)
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "werdana_content_tests";
        static char *argv[] = {name, nullptr};
        new QGuiApplication(argc, argv); // fonts need it
    }
    const QString folder = QStringLiteral(WERDANA_CONTENT_DIR "/");
    QStringList words;
    ASSERT_TRUE(LoadDefaultWords(words, folder));
    std::vector<std::unique_ptr<TDokDokument>> loaded;
    std::vector<std::pair<QString, const TDokDokument *>> templates;
    for (int set = 0; set < TemplateSetCount; ++set) {
        loaded.push_back(LoadTemplateFile(folder + TemplateFileName(set)));
        templates.emplace_back(TemplateFileName(set), loaded.back().get());
    }
    const QStringList schemes = QDir(folder).entryList({QStringLiteral("*.smt")}, QDir::Files);
    ASSERT_EQ(schemes.size(), 3);
    int cases = 0;
    for (const QString &scheme : schemes) {
        for (const BlockNeed &need : MeasureBlocks(folder + scheme, templates, words)) {
            ++cases;
            EXPECT_LE(need.lines, need.slotCount)
                << need.templateName.toStdString() << " " << need.field << ": " << scheme.toStdString() << ", "
                << need.stage.toStdString() << ", level " << need.rank << (need.longest ? ", longest" : ", first")
                << (need.girl ? ", girl" : ", boy") << (need.named ? ", named" : "");
        }
    }
    EXPECT_GT(cases, 500);
}
