#pragma once

#include <stdexcept>
#include <string>

namespace werdana {

// Base of the failures raised inside the model. The command that started an
// operation catches them and tells the user in its own words; the class name
// and the message go to the log.
class WerdanaError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    virtual const char *className() const noexcept { return "EWerdanaError"; }
};

// A stream ended before a value was complete, or its data cannot be a file of
// the expected kind.
class StreamReadError : public WerdanaError
{
public:
    StreamReadError() : WerdanaError("Stream read error") {}
    explicit StreamReadError(const std::string &detail) : WerdanaError("Stream read error: " + detail) {}
    const char *className() const noexcept override { return "EReadError"; }
};

// Writing to a stream or file failed.
class StreamWriteError : public WerdanaError
{
public:
    StreamWriteError() : WerdanaError("Stream write error") {}
    explicit StreamWriteError(const std::string &detail) : WerdanaError("Stream write error: " + detail) {}
    const char *className() const noexcept override { return "EWriteError"; }
};

// An XML document could not be parsed, validated or written.
class XmlError : public WerdanaError
{
public:
    using WerdanaError::WerdanaError;
    const char *className() const noexcept override { return "EXMLError"; }
};

} // namespace werdana
