#pragma once

// The pictures of the certificate tab's commands, drawn in code so that
// they look the same under every desktop theme.

#include <QIcon>

namespace werdana::CertificateIcons {

QIcon Locked();
QIcon Unlocked();
QIcon Annotation();
QIcon Print();
QIcon TextFormat();
QIcon PreviousPage();
QIcon NextPage();
QIcon ZoomIn();
QIcon ZoomOut();

} // namespace werdana::CertificateIcons
