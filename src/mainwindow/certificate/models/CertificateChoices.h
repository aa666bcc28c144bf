#pragma once

// The choices the certificate tab offers when a one-line field is edited:
// grade and behaviour words (each with the character typed to pick it and
// the sexes it is offered for), voivodeships, class names and word endings.

#include "certificate/FieldChoices.h"

#include <string>
#include <vector>

namespace werdana {

class TUczen;

struct GradeWord
{
    const char *text;     // UTF-8
    char code;            // typed to pick the word
    int mask;             // 1 male, 2 female, 3 both
};

// "ocena": the grades, with the words that differ for boys and girls.
const std::vector<GradeWord> &GradeWords();
// "ocena_zach": the behaviour grades.
const std::vector<GradeWord> &BehaviourWords();

// The words of a list offered to a student: a boy (sex not 0) gets mask bit
// 1, a girl (sex 0) bit 2; without a student every word.
TListaWyboru WordsFor(const std::vector<GradeWord> &words, const TUczen *student);

// The choices of a field: by its editing mode ("edycja"), then its name,
// then its format.
TListaWyboru CertificateFieldChoices(const std::string &edycja, const std::string &format, const std::string &nazwa,
    const TUczen *student);

} // namespace werdana
