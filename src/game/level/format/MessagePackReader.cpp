/*
 * Parses the whole document up front, then hands out its values in order. `Document` owns the
 * parsed tree and a stack of pointers into it, with the next value on top. Reading an array or map
 * header replaces the container on the stack with its direct children, so the caller must read or
 * skip each of them before what follows the container comes up.
 */
#include "game/level/format/MessagePackReader.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <fmt/core.h>
#include <msgpack/object.hpp>
#include <msgpack/unpack.hpp>

#include "game/level/format/LevelFormatError.h"

namespace {

constexpr size_t MAX_DEPTH = 32;
constexpr size_t MAX_ARRAY_LENGTH = 100'000;
constexpr size_t MAX_MAP_ENTRIES = 1'000;

msgpack::object_handle Unpack(std::string_view bytes) {
    // Room is reserved as soon as a length is declared, and no honest length exceeds that of the document.
    const size_t size = bytes.size();
    // The arguments limit arrays, maps, strings, binaries, extensions and depth, in that order. A
    // document of 10 bytes that declares an array of 1,000 elements is refused, as min(10,
    // 100,000) is 10.
    const msgpack::unpack_limit limit(std::min(size, MAX_ARRAY_LENGTH), std::min(size, MAX_MAP_ENTRIES), size, size,
                                      size, MAX_DEPTH);
    try {
        return msgpack::unpack(bytes.data(), size, nullptr, nullptr, limit);
    } catch (const msgpack::unpack_error& error) {
        throw LevelFormatError(fmt::format("unreadable MessagePack: {}", error.what()));
    }
}

}  // namespace

struct MessagePackReader::Document {
    msgpack::object_handle root;
    std::vector<const msgpack::object*> unread;  ///< The next value is the last.

    const msgpack::object& Peek() const {
        if (unread.empty()) throw LevelFormatError("read past the last value");
        return *unread.back();
    }

    const msgpack::object& Take() {
        // The reference points into the tree, not the stack, so it outlives the pop.
        const msgpack::object& value = Peek();
        unread.pop_back();
        return value;
    }

    const msgpack::object& Take(msgpack::type::object_type type, const char* name) {
        // The type is checked before the pop, so a mismatch leaves the value unread.
        if (Peek().type != type) throw LevelFormatError(fmt::format("expected {}", name));
        return Take();
    }
};

MessagePackReader::MessagePackReader(std::string_view bytes) : _document(std::make_unique<Document>()) {
    _document->root = Unpack(bytes);
    _document->unread.push_back(&_document->root.get());
}

// Defined here because `unique_ptr` needs the complete `Document` to delete it.
MessagePackReader::~MessagePackReader() = default;

bool MessagePackReader::TryReadNil() {
    if (!_document->Peek().is_nil()) return false;
    Skip();
    return true;
}

int32_t MessagePackReader::ReadInt32() {
    using Limits = std::numeric_limits<int32_t>;
    const msgpack::object& value = _document->Take();
    // msgpack-c stores integers from 0 up in `u64` and negative ones in `i64`, so each branch has
    // just one bound to check: 2147483647 passes and 2147483648 throws.
    if (value.type == msgpack::type::POSITIVE_INTEGER && value.via.u64 <= uint64_t{Limits::max()}) {
        return static_cast<int32_t>(value.via.u64);
    }
    if (value.type == msgpack::type::NEGATIVE_INTEGER && value.via.i64 >= Limits::min()) {
        return static_cast<int32_t>(value.via.i64);
    }
    throw LevelFormatError("expected a 32-bit integer");
}

std::string_view MessagePackReader::ReadString() {
    const auto& text = _document->Take(msgpack::type::STR, "a string").via.str;
    return {text.ptr, text.size};
}

size_t MessagePackReader::ReadArrayHeader() {
    const auto& array = _document->Take(msgpack::type::ARRAY, "an array").via.array;
    // Pushed from the back so that the first element ends on top: [7, 8, 9] goes on as 9, 8, 7 and
    // is read as 7, 8, 9.
    for (size_t i = array.size; i-- > 0;) {
        _document->unread.push_back(&array.ptr[i]);
    }
    return array.size;
}

size_t MessagePackReader::ReadMapHeader() {
    const auto& map = _document->Take(msgpack::type::MAP, "a map").via.map;
    for (size_t i = map.size; i-- > 0;) {
        // The value goes on before its key, so the key is read first.
        _document->unread.push_back(&map.ptr[i].val);
        _document->unread.push_back(&map.ptr[i].key);
    }
    return map.size;
}

void MessagePackReader::Skip() {
    // Children reach the stack only when a header is read, so dropping this one pointer passes
    // over the whole subtree.
    _document->Take();
}
