#pragma once

// Reading certificate template files into the template model. Every element
// that fails leaves an empty slot instead of stopping the load; only a
// template without a page size is unusable.

#include "certificate/Template.h"

#include <QString>

#include <memory>
#include <string>

namespace werdana {

// Builds the model from the bytes of a template file. Throws XmlError when the
// bytes are not a well-formed XML document with the root "dokument", or when
// the template gives no usable page size. With withPages false only the name
// and the page size are read.
std::unique_ptr<TDokDokument> ReadTemplate(const std::string &xmlBytes, bool withPages = true);

// Reads a template file; throws StreamReadError when the file cannot be read
// (or is too large to be a template) and XmlError as ReadTemplate.
std::unique_ptr<TDokDokument> LoadTemplateFile(const QString &path);

// The largest template file we read; real ones are a few tens of kilobytes.
inline constexpr qint64 MaxTemplateFileSize = 4 * 1024 * 1024;

} // namespace werdana
