#pragma once

// The file and folder dialogs of the platform.

#include "interchange/ui/FilePicker.h"

namespace werdana {

class SystemFilePicker : public FilePicker
{
public:
    QString openFile(QWidget *parent, const FileRequest &request) override;
    QString saveFile(QWidget *parent, const FileRequest &request) override;
    QString chooseFolder(QWidget *parent, const QString &title, const QString &startFolder) override;
};

} // namespace werdana
