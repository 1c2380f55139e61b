#pragma once

#include <stdexcept>
#include <type_traits>

#include "game/level/format/GeneratedResolver.h"
#include "game/level/format/MessagePackReader.h"
#include "game/level/format/MessagePackWriter.h"

/// How records are read and written: by the formatters of a resolver, and integers directly.
class MessagePackOptions {
public:
    /// Without a resolver, only integers can be read.
    MessagePackOptions() = default;
    explicit MessagePackOptions(GeneratedResolver& resolver) : _resolver(&resolver) {}

    /// The process-wide options, which the game's start-up gives their resolver.
    static MessagePackOptions& Default() {
        static MessagePackOptions s_default;
        return s_default;
    }

    template <class T>
    std::optional<T> Read(MessagePackReader& reader) const {
        if constexpr (std::is_same_v<T, int32_t>) {
            return reader.ReadInt32();
        } else {
            return FormatterOf<T>().Deserialize(reader, *this);
        }
    }

    template <class T>
    void Write(MessagePackWriter& writer, const T& value) const {
        if constexpr (std::is_same_v<T, int32_t>) {
            writer.WriteInt32(value);
        } else {
            FormatterOf<T>().Serialize(writer, value, *this);
        }
    }

private:
    template <class T>
    const Formatter<T>& FormatterOf() const {
        const Formatter<T>* formatter = _resolver != nullptr ? _resolver->GetFormatter<T>() : nullptr;
        if (formatter == nullptr) throw std::logic_error("no formatter is registered for the type");
        return *formatter;
    }

    GeneratedResolver* _resolver = nullptr;
};
