#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

namespace Gl {
class Texture;
}

struct SpriteData;

/// Pixels to draw with. They move to GL when first bound, so all else works without a context.
///
/// Pictures are made for dense screens. One that is only ever seen at half its size is kept at that, in a quarter of
/// the memory.
class Texture {
public:
    enum class Detail { Half, Full };
    /// Gives the pixels whenever they are needed, on any thread.
    using Source = std::function<SpriteData()>;

    /// A picture. It is sampled with premultiplied alpha, and (0, 0) is its lower left corner.
    Texture(const SpriteData& header, Source source);
    /// A blank sheet of one channel, sampled as red, to be filled with Write. Row 0 lies at v = 0.
    Texture(int width, int height);
    ~Texture();

    /// One white pixel.
    static const Texture& White();

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Replaces a block of a one-channel sheet; `rows` holds width x height bytes.
    void Write(int x, int y, int width, int height, std::span<const uint8_t> rows);
    /// Begins to unpack a picture on another thread, unless GL has it in that detail already.
    void Prepare(Detail detail) const;
    /// Needs a context. It is bound in at least that detail. Also makes that unit the active one.
    void Bind(int unit = 0, Detail detail = Detail::Full) const;
    /// Moves pictures that were asked for and have unpacked to GL until about that much time has passed, so that the
    /// frame which first shows them need not. Needs a context, and leaves unit 0 active.
    static void UploadUnpacked(std::chrono::steady_clock::duration budget);
    /// Changes whenever what it shows may have changed, so that a kept picture of it is known to be out of date.
    uint32_t Version() const;

private:
    struct Unpacking;

    void UploadPicture() const;
    void UploadWrittenRows() const;

    int _width;
    int _height;
    bool _repeats = false;
    /// Empty for a sheet.
    Source _source;
    /// The most that has been asked for.
    mutable std::optional<Detail> _detail;
    mutable std::unique_ptr<Unpacking> _unpacking;
    std::vector<uint8_t> _sheet;
    uint32_t _writes = 0;
    mutable int _firstWrittenRow = 0;
    mutable int _endWrittenRow = 0;
    mutable std::unique_ptr<Gl::Texture> _uploaded;
};

}  // namespace Engine
