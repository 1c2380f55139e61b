#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Writes one MessagePack document, each value in its shortest form.
class MessagePackWriter {
public:
    void WriteNil();
    void WriteInt32(int32_t value);
    void WriteString(std::string_view text);
    void WriteArrayHeader(size_t length);
    void WriteMapHeader(size_t entries);

    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};
