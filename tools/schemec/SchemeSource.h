#pragma once

// Reads the readable text form of an assessment scheme (the files in
// data/schemes/, described at the top of each of them) into the scheme
// model, so that the shipped .smt files are built from reviewed text.

#include "schemes/Scheme.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace werdana {

struct SourceError
{
    int line = 0; // 1-based; 0 when the problem concerns the whole file
    QString message;
};

struct SchemeSourceResult
{
    std::unique_ptr<TSchematOceniania> scheme; // null whenever there are errors
    std::vector<SourceError> errors;
};

// The largest source accepted; real schemes are a small fraction of it.
constexpr qsizetype MaxSchemeSourceSize = 8 * 1024 * 1024;
// Reporting stops after this many errors.
constexpr std::size_t MaxReportedErrors = 50;

// Compiles UTF-8 source bytes (an initial byte order mark and CR LF line ends
// are accepted). Texts are stored as Windows-1250; a character the code page
// lacks is an error.
SchemeSourceResult CompileSchemeSource(const QByteArray &utf8);

} // namespace werdana
