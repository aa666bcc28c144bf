// Draws the icons that the programs' windows show at start, with the
// programs' own painters, into a C++ source of constant pixel data, so that
// the windows copy those pictures instead of drawing them at every start.
//
//     iconbake OUTPUT.cpp

#include "mainwindow/grading/models/GradingIcons.h"
#include "mainwindow/students/StudentTreeIcons.h"
#include "widgets/DrawnIcon.h"
#include "widgets/ToolIcons.h"

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

using namespace werdana;

namespace {

// One drawn icon together with the key the generated lookup matches on: its name, its pixel size
// and whether it is the disabled look.
struct Picture
{
    QString name;
    int size;
    bool disabled;
    QImage image;
};

// The pictures keep recipe order. The generated table keeps the same order, and its lookup returns
// the first entry whose name, size and disabled flag all match.
QList<Picture> drawAll()
{
    QList<Picture> pictures;
    QList<GridRecipe> recipes = ToolIconRecipes();
    recipes += StudentTreeIconRecipes();
    // Each recipe gives one normal picture for each of its sizes, plus a disabled one only when
    // the recipe paints its own disabled look.
    for (const GridRecipe &recipe : recipes)
        for (int size : recipe.sizes)
            for (bool disabled : {false, true})
                if (!disabled || recipe.paintsDisabled)
                    pictures.append({recipe.name, size, disabled,
                        DrawGridPicture(recipe.painter, size, disabled, recipe.grid)});
    // Grading pictures get only the normal look, at each of the grading sizes.
    for (int image : GradingImages())
        for (int size : GradingIconSizes())
            pictures.append({GradingIconName(image), size, false, DrawGradingPicture(image, size)});
    return pictures;
}

// Hyphens cannot appear in C++ names, so they become underscores. For example, a picture named a-b
// at size 22, disabled, becomes a_b_22_disabled.
QString identifier(const Picture &picture)
{
    QString id = picture.name;
    id.replace(QLatin1Char('-'), QLatin1Char('_'));
    return QStringLiteral("%1_%2%3").arg(id).arg(picture.size).arg(picture.disabled ? "_disabled" : "");
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: iconbake OUTPUT.cpp\n");
        return 2;
    }
    QString text;
    QTextStream out(&text);
    out << "// Made by iconbake from the programs' icon painters when the program was\n"
           "// built; not to be edited.\n\n"
           "#include \"widgets/BakedIcons.h\"\n\n"
           "#include <cstdint>\n\n"
           "namespace werdana {\n\nnamespace {\n\n";
    const QList<Picture> pictures = drawAll();
    for (const Picture &picture : pictures) {
        // The picture is converted to the format that the generated lookup declares, so the stored
        // words are premultiplied ARGB as QImage reads them.
        const QImage image = picture.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        out << "alignas(4) const std::uint32_t " << identifier(picture) << "[] = {";
        // Each pixel row gets one source line, with each pixel as eight hex digits. The generated
        // code reads every array as size by size pixels with a stride of size*4 bytes, so each
        // array must hold exactly that many pixels.
        for (int y = 0; y < image.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            out << "\n   ";
            for (int x = 0; x < image.width(); ++x)
                out << " 0x" << QString::number(row[x], 16).rightJustified(8, QLatin1Char('0')) << ',';
        }
        out << "\n};\n\n";
    }
    out << "struct Baked\n{\n    const char16_t *name;\n    int size;\n    bool disabled;\n"
           "    const std::uint32_t *pixels;\n};\n\n"
           "const Baked baked[] = {\n";
    for (const Picture &picture : pictures)
        out << "    {u\"" << picture.name << "\", " << picture.size << ", " << (picture.disabled ? "true" : "false")
            << ", " << identifier(picture) << "},\n";
    // The generated QImage uses the constant array without copying it, which works because the
    // array lasts for the whole program. The alignas(4) above keeps each array aligned for 32-bit
    // pixels.
    out << "};\n\n} // namespace\n\n"
           "QImage BakedIcon(QStringView name, int size, bool disabled)\n{\n"
           "    for (const Baked &picture : baked)\n"
           "        if (picture.size == size && picture.disabled == disabled && name == QStringView(picture.name))\n"
           "            return QImage(reinterpret_cast<const uchar *>(picture.pixels), size, size, size * 4,\n"
           "                QImage::Format_ARGB32_Premultiplied);\n"
           "    return QImage();\n}\n\n} // namespace werdana\n";
    out.flush();

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier output as it was.
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "iconbake: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
