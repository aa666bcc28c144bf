#pragma once

// The small pictures of the grading view, drawn in code so that they look
// the same under every desktop theme. The indexes are those the scheme tree
// and the recommendations tree use.

#include <QIcon>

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

// A short description of what the picture says, for tooltips and screen
// readers; empty for an index without a picture.
QString GradingImageText(int image);

} // namespace werdana
