#pragma once

// The small pictures of the grading view, drawn in code so that they look
// the same under every desktop theme. The indexes are those the scheme tree
// and the recommendations tree use.

#include <QIcon>
#include <QImage>
#include <QList>

namespace werdana {

enum GradingImage : int {
    ImageAssessment = 0,     // the tree's root: the assessment
    ImageNoExpressions = 2,  // an element without expressions (a heading)
    ImageNoStudent = 3,      // an element while no student is selected
    ImageNotAssessed = 4,    // "Nie podlega ocenianiu" for the student
    ImageNotTicked = 5,      // assessed, nothing ticked yet
    ImageTicked = 6,         // at least one expression ticked
    ImageRecommendation = 8, // a recommendation for the parents or the student
};

// The icon of that index; a null icon for an index without a picture.
QIcon GradingIcon(int image);

// Every index with a picture, the sizes each icon has, the picture of one
// size as the icon draws it, and the name it is baked under when the program
// is built.
QList<int> GradingImages();
QList<int> GradingIconSizes();
QImage DrawGradingPicture(int image, int size);
QString GradingIconName(int image);

// A short description of what the picture says, for tooltips and screen
// readers; empty for an index without a picture.
QString GradingImageText(int image);

} // namespace werdana
