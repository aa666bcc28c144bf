#pragma once

#include "group/Group.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QWidget;

namespace werdana {

class GroupDocument;

// The two commands that fill the descriptive certificate fields from the
// ticked sentences: "&Wypełnij pola Werdana" (WypelnijPola) and "&Powiąż
// pola Werdana z elementami schematu" (PowiazPolaZEle). They belong in the
// certificate tab's menu "W&ypełnianie" and tool bar; they enable
// themselves from the document's selection.
class CertificateFillCommands : public QObject
{
    Q_OBJECT

public:
    // Asks for the links of the top-level elements; true with them on OK.
    using LinkEditor = std::function<bool(const TList<TOcenaElementSch> &elements, std::vector<std::string> &links)>;

    CertificateFillCommands(GroupDocument &document, QWidget *window);

    QAction *wypelnijPola() const { return m_fill; }
    QAction *powiazPolaZEle() const { return m_link; }

    // The link dialog; tests answer here instead.
    LinkEditor editLinks;

    // The commands themselves; each answers whether anything was stored.
    bool fillFields();
    bool linkFields();

signals:
    // The student's fields were filled: the certificate view reloads them.
    void fieldsFilled(werdana::TUczen *student, werdana::TOcena *assessment);

private:
    void updateEnabled();

    GroupDocument &m_document;
    QWidget *m_window;
    QAction *m_fill;
    QAction *m_link;
};

} // namespace werdana
