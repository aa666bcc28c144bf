#pragma once

// A cheap look at raw XML before it is parsed: how deep its elements nest.
// The DOM parser slows down sharply with nesting depth, so a crafted file
// nested hundreds of thousands deep is turned away before parsing.

#include <string_view>

namespace werdana {

// The deepest element nesting of the markup (the root counting as 1), given
// up once past limit. Comments, processing instructions, CDATA sections and
// the document type declaration are skipped; quoted attribute values are
// not searched for markup. UTF-16 text is recognised by its byte order mark
// or its zero bytes. For text that is not well-formed it is an estimate the
// parser's own errors make up for.
int MarkupDepth(std::string_view bytes, int limit);

} // namespace werdana
