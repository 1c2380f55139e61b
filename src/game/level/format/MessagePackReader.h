#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

/// Reads the values of one MessagePack document in order. It is safe on hostile bytes: nesting and declared lengths
/// are bounded, and every fault, a value of the wrong type included, throws `LevelFormatError`.
class MessagePackReader {
public:
    /// The bytes must outlive the reader.
    explicit MessagePackReader(std::string_view bytes);
    ~MessagePackReader();
    MessagePackReader(const MessagePackReader&) = delete;
    MessagePackReader& operator=(const MessagePackReader&) = delete;

    /// Consumes the next value only if it is nil.
    bool TryReadNil();
    int32_t ReadInt32();
    std::string_view ReadString();
    /// The number of elements that follow.
    size_t ReadArrayHeader();
    /// The number of entries that follow, each a key and a value.
    size_t ReadMapHeader();
    /// Passes over the next value with all that is nested in it.
    void Skip();

private:
    struct Document;
    std::unique_ptr<Document> _document;
};
