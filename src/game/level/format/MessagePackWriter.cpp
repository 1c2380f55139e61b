/*
 * Appends values to one byte string through the packer of msgpack-c. Each method makes a
 * short-lived packer over a `Sink` that refers to `_bytes`, so the string is the only state.
 * Headers write just a count, and the caller must follow with exactly that many elements or
 * key-value pairs.
 */
#include "game/level/format/MessagePackWriter.h"

#include <msgpack/pack.hpp>

namespace {

/// The stream that the packer writes to.
struct Sink {
    std::string& bytes;

    // `msgpack::packer` calls its stream by this name and signature.
    void write(const char* data, size_t size) { bytes.append(data, size); }  // NOLINT(readability-identifier-naming)
};

using Packer = msgpack::packer<Sink>;

}  // namespace

void MessagePackWriter::WriteNil() {
    Sink sink{_bytes};
    Packer(sink).pack_nil();
}

void MessagePackWriter::WriteInt32(int32_t value) {
    Sink sink{_bytes};
    Packer(sink).pack_int32(value);
}

void MessagePackWriter::WriteString(std::string_view text) {
    Sink sink{_bytes};
    const auto size = static_cast<uint32_t>(text.size());
    Packer(sink).pack_str(size).pack_str_body(text.data(), size);
}

void MessagePackWriter::WriteArrayHeader(size_t length) {
    Sink sink{_bytes};
    Packer(sink).pack_array(static_cast<uint32_t>(length));
}

void MessagePackWriter::WriteMapHeader(size_t entries) {
    Sink sink{_bytes};
    Packer(sink).pack_map(static_cast<uint32_t>(entries));
}
