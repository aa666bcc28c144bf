#pragma once

#include "MessageRecorder.h"

// Helpers for the SOU tests: messages recorded instead of shown, SOU files
// written from text, students built in code.

#include "core/Messages.h"
#include "core/Win1250.h"
#include "group/Group.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sou_fixture {

using namespace werdana;

inline std::string w(const char *utf8)
{
    return ToWin1250(QString::fromUtf8(utf8));
}

inline QString u(const std::string &bytes)
{
    return FromWin1250(bytes);
}

// A test folder holding SOU files.
class SouFiles
{
public:
    QString write(const QString &name, const QByteArray &content) const
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // A UTF-8 SOU document whose DANE holds the given students (with or
    // without the schema reference on the root).
    QString writeStudents(const QString &name, const QByteArray &students, bool withSchemaReference = true) const
    {
        const QByteArray reference = withSchemaReference
            ? " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"sou1_00.xsd\""
            : "";
        return write(name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DANE" + reference +
                               ">\n<ZRODLO_DANYCH ktg=\"Sekretariat\" wersja_xsd=\"1.00\"/>\n" + students +
                               "</DANE>\n");
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

inline std::unique_ptr<TUczen> makeStudent(std::int32_t numer, const char *surname, const char *firstName)
{
    auto s = std::make_unique<TUczen>();
    s->Numer = numer;
    s->pd(PdNazwisko) = w(surname);
    s->pd(PdImie) = w(firstName);
    return s;
}

} // namespace sou_fixture
