#pragma once

#include <optional>

class MessagePackOptions;
class MessagePackReader;
class MessagePackWriter;

/// What a resolver keeps: the formatter of some type.
class AnyFormatter {
public:
    virtual ~AnyFormatter() = default;
};

/// Reads and writes the values of one type. An empty optional stands for nil.
template <class T>
class Formatter : public AnyFormatter {
public:
    virtual std::optional<T> Deserialize(MessagePackReader& reader, const MessagePackOptions& options) const = 0;
    virtual void Serialize(MessagePackWriter& writer, const std::optional<T>& value,
                           const MessagePackOptions& options) const = 0;
};
