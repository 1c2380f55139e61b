#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "game/level/format/LevelFormatError.h"
#include "game/level/format/MessagePackOptions.h"

/// An enumeration as its number, which is taken as it is: validation tells whether it has a meaning.
template <class T>
class EnumFormatter : public Formatter<T> {
public:
    std::optional<T> Deserialize(MessagePackReader& reader, const MessagePackOptions& /*options*/) const override {
        return static_cast<T>(reader.ReadInt32());
    }

    void Serialize(MessagePackWriter& writer, const std::optional<T>& value,
                   const MessagePackOptions& /*options*/) const override {
        writer.WriteInt32(static_cast<int32_t>(value.value()));
    }
};

/// A list as an array. A nil among its elements is an error, so that no user of a list has to expect holes.
template <class T>
class ListFormatter : public Formatter<std::vector<T>> {
public:
    std::optional<std::vector<T>> Deserialize(MessagePackReader& reader,
                                              const MessagePackOptions& options) const override {
        if (reader.TryReadNil()) return std::nullopt;
        std::vector<T> list(reader.ReadArrayHeader());
        for (T& element : list) {
            std::optional<T> value = options.Read<T>(reader);
            if (!value) throw LevelFormatError("a list has a nil entry");
            element = std::move(*value);
        }
        return list;
    }

    void Serialize(MessagePackWriter& writer, const std::optional<std::vector<T>>& list,
                   const MessagePackOptions& options) const override {
        if (!list) return writer.WriteNil();
        writer.WriteArrayHeader(list->size());
        for (const T& element : *list) {
            options.Write(writer, element);
        }
    }
};

/// A record of two integers as an array. Missing elements stay 0 and further ones are passed over.
template <class T, int T::*FIRST, int T::*SECOND>
class PairFormatter : public Formatter<T> {
public:
    std::optional<T> Deserialize(MessagePackReader& reader, const MessagePackOptions& /*options*/) const override {
        if (reader.TryReadNil()) return std::nullopt;
        const size_t length = reader.ReadArrayHeader();
        T pair;
        if (length > 0) pair.*FIRST = reader.ReadInt32();
        if (length > 1) pair.*SECOND = reader.ReadInt32();
        for (size_t i = 2; i < length; ++i) {
            reader.Skip();
        }
        return pair;
    }

    void Serialize(MessagePackWriter& writer, const std::optional<T>& pair,
                   const MessagePackOptions& /*options*/) const override {
        if (!pair) return writer.WriteNil();
        writer.WriteArrayHeader(2);
        writer.WriteInt32((*pair).*FIRST);
        writer.WriteInt32((*pair).*SECOND);
    }
};

/// One entry of a record's map.
template <class Record, class T>
struct MapField {
    std::string_view key;
    T Record::*member;
    T absent{};  ///< What a missing or nil entry reads as.
};

template <class Record, class T, class... Absent>
MapField(const char*, T Record::*, Absent...) -> MapField<Record, T>;

/// A record as a map, with the entries that `Self::Fields()` lists. Entries are read in any order, the last of a
/// repeated key wins, and unknown keys are passed over, so that newer packages may add some.
template <class Self, class T>
class MapFormatter : public Formatter<T> {
public:
    std::optional<T> Deserialize(MessagePackReader& reader, const MessagePackOptions& options) const override {
        if (reader.TryReadNil()) return std::nullopt;
        return std::apply([&](const auto&... fields) { return ReadMap(reader, options, fields...); }, Self::Fields());
    }

    void Serialize(MessagePackWriter& writer, const std::optional<T>& record,
                   const MessagePackOptions& options) const override {
        if (!record) return writer.WriteNil();
        const auto write = [&](const auto&... fields) {
            writer.WriteMapHeader(sizeof...(fields));
            ((writer.WriteString(fields.key), options.Write(writer, (*record).*fields.member)), ...);
        };
        std::apply(write, Self::Fields());
    }

private:
    template <class... Values>
    static T ReadMap(MessagePackReader& reader, const MessagePackOptions& options,
                     const MapField<T, Values>&... fields) {
        T record;
        ((record.*fields.member = fields.absent), ...);
        for (size_t entries = reader.ReadMapHeader(); entries > 0; --entries) {
            const std::string_view key = reader.ReadString();
            const auto readIfNamed = [&]<class Value>(const MapField<T, Value>& field) {
                if (field.key != key) return false;
                record.*field.member = options.Read<Value>(reader).value_or(field.absent);
                return true;
            };
            if (!(readIfNamed(fields) || ...)) reader.Skip();
        }
        return record;
    }
};
