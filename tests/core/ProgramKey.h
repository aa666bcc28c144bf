#pragma once

#include <QString>

// The settings key of this major version, written out as the tests expect it.
inline const QString ProgramKey = QStringLiteral("Software\\Velmor\\Werdana 4\\");
