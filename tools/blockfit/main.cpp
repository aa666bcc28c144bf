// Measures how many lines the descriptive blocks of the certificate
// templates need when filled from the shipped schemes (see MeasureBlocks);
// prints one row per case and the largest need per template and block. Run
// it after changing a scheme or a template.
//
//   blockfit PROGRAM_FOLDER

#include "BlockFit.h"

#include "certificate/Template.h"
#include "certificate/TemplateReader.h"
#include "certificate/TemplateSets.h"
#include "core/Config.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <map>

using namespace werdana;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: blockfit PROGRAM_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QStringList words;
    LoadDefaultWords(words, folder);
    std::vector<std::unique_ptr<TDokDokument>> loaded;
    std::vector<std::pair<QString, const TDokDokument *>> templates;
    for (int set = 0; set < TemplateSetCount; ++set) {
        loaded.push_back(LoadTemplateFile(folder + TemplateFileName(set)));
        templates.emplace_back(TemplateFileName(set), loaded.back().get());
    }

    std::map<std::pair<QString, std::string>, std::pair<int, int>> largest; // need, slots
    std::printf("scheme;stage;level;sentence;sex;names;template;field;lines;slots\n");
    for (const QString &scheme : QDir(folder).entryList({QStringLiteral("*.smt")}, QDir::Files, QDir::Name)) {
        for (const BlockNeed &n : MeasureBlocks(folder + scheme, templates, words)) {
            auto &most = largest[{n.templateName, n.field}];
            most = {std::max(most.first, n.lines), n.slotCount};
            std::printf("%s;%s;%d;%s;%s;%s;%s;%s;%d;%d\n", qPrintable(n.scheme), qPrintable(n.stage), n.rank,
                n.longest ? "najdłuższe" : "pierwsze", n.girl ? "K" : "M", n.named ? "imię" : "uczeń",
                qPrintable(n.templateName), n.field.c_str(), n.lines, n.slotCount);
        }
    }
    std::printf("\nlargest need:\n");
    for (const auto &[key, value] : largest)
        std::printf("%s %s: %d lines of %d\n", qPrintable(key.first), key.second.c_str(), value.first, value.second);
    return 0;
}
