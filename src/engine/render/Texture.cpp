/*
 * Brings pictures and written sheets to the GPU. A texture with a source is a picture: Prepare
 * starts its unpacking, on a thread if it is large, and Bind or UploadUnpacked uploads the result.
 * One without a source is a sheet of single bytes that Write fills and Bind uploads by rows. GL is
 * called from Bind and the uploads it leads to, while unpacking touches no GL state. The waiting
 * list is shared between threads and guarded by its mutex.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <future>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/assets/SpriteData.h"
#include "engine/core/Log.h"
#include "engine/render/Mipmaps.h"
#include "engine/render/gl/Gl.h"

namespace Engine {
namespace {

/// A smaller picture is not worth a thread, nor unpacking twice.
constexpr int LARGE_PICTURE_PIXELS = 128 * 128;

/// The pictures that are unpacking or have unpacked, and wait to be uploaded. The last owner of a picture may let go of
/// it on another thread, which then waits until the main thread is done with the list.
std::recursive_mutex s_waitingMutex;
std::vector<const Texture*> s_waiting;

void StopWaiting(const Texture* texture) {
    const std::scoped_lock lock(s_waitingMutex);
    std::erase(s_waiting, texture);
}

SpriteData OnePixel(uint8_t level) {
    return {.width = 1, .height = 1, .pixels = {level, level, level, level}};
}

std::vector<Mipmap> Unpack(const Texture::Source& source, Texture::Detail detail) {
    try {
        std::vector<Mipmap> mipmaps = MakeMipmaps(source());
        // Half drops the largest level. Prepare asks for it with large pictures alone, so a level
        // remains to be uploaded.
        if (detail == Texture::Detail::Half) mipmaps.erase(mipmaps.begin());
        return mipmaps;
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot unpack a picture: {}", error.what());
        // One transparent pixel stands in, so that the upload still finds a level 0. Exceptions of
        // other kinds pass through the future and come out of get() in UploadPicture.
        return MakeMipmaps(OnePixel(0));
    }
}

}  // namespace

struct Texture::Unpacking {
    std::future<std::vector<Mipmap>> mipmaps;
};

Texture::Texture(const SpriteData& header, Source source)
    : _width(header.width), _height(header.height), _repeats(header.repeat), _source(std::move(source)) {}

Texture::Texture(int width, int height) : _width(width), _height(height), _sheet(static_cast<size_t>(width) * height) {}

// The list holds plain pointers, so a texture that is still waiting must come off it before it
// goes.
Texture::~Texture() {
    if (_unpacking) StopWaiting(this);
}

const Texture& Texture::White() {
    static const Texture WHITE(OnePixel(UINT8_MAX), [] { return OnePixel(UINT8_MAX); });
    return WHITE;
}

void Texture::Write(int x, int y, int width, int height, std::span<const uint8_t> rows) {
    // A texture with a source has no sheet to write to, so it is refused like a block that does
    // not fit.
    if (_source || std::min({x, y, width, height}) < 0 || x + width > _width || y + height > _height ||
        std::ssize(rows) < ptrdiff_t{width} * height) {
        throw std::out_of_range("the block does not fit the texture");
    }
    for (ptrdiff_t row = 0; row < height; ++row) {
        std::copy_n(rows.begin() + row * width, width, _sheet.begin() + (y + row) * _width + x);
    }
    // One span covers all writes since the last upload: 5 rows at 10 and 5 at 40 make it 10 to 45,
    // rows between included. An end of 0 means that nothing is pending.
    _firstWrittenRow = _endWrittenRow > 0 ? std::min(_firstWrittenRow, y) : y;
    _endWrittenRow = std::max(_endWrittenRow, y + height);
    ++_writes;
}

uint32_t Texture::Version() const {
    // Each detail that is asked for looks a little different.
    constexpr uint32_t DETAILS = 3;
    // A picture takes no writes, so its number changes with the detail alone. A sheet has no
    // detail and goes up by 3 with each write.
    return _writes * DETAILS + (_detail ? 1 + static_cast<uint32_t>(*_detail) : 0);
}

void Texture::Prepare(Detail detail) const {
    // Forgetting the detail along with the lost GL texture makes a picture unpack again below; a
    // sheet is uploaded again by Bind.
    if (_uploaded && _uploaded->IsLost()) {
        _uploaded.reset();
        _detail.reset();
    }
    // An empty `_detail` compares less than any value, so the first request always gets past this.
    if (!_source || _detail >= detail) return;
    const bool isLarge = _width * _height > LARGE_PICTURE_PIXELS;
    _detail = isLarge ? detail : Detail::Full;
    // A texture that is still unpacking at a lower detail is on the list already and must not be
    // added twice.
    if (!_unpacking) {
        const std::scoped_lock lock(s_waitingMutex);
        s_waiting.push_back(this);
    }
    // The task reads `_source` by reference, so the texture must outlive it. Replacing a job that
    // still runs on its thread waits for it, as a future from std::async does when destroyed.
    _unpacking = std::make_unique<Unpacking>(
        std::async(isLarge ? std::launch::async : std::launch::deferred, Unpack, std::cref(_source), *_detail));
}

// The lock is held throughout, so a texture released on another thread cannot vanish in the middle
// of the loop. Bind locks again through StopWaiting, hence the recursive mutex. The budget is
// checked between pictures, so the last one may overrun it.
void Texture::UploadUnpacked(std::chrono::steady_clock::duration budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    const std::scoped_lock lock(s_waitingMutex);
    // Each upload takes its picture off the list.
    const std::vector<const Texture*> waiting = s_waiting;
    for (const Texture* texture : waiting) {
        if (std::chrono::steady_clock::now() >= end) break;
        // One that is still unpacking is left for later; a small one unpacks here.
        if (texture->_unpacking->mipmaps.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) continue;
        texture->Bind(0, *texture->_detail);
    }
}

void Texture::Bind(int unit, Detail detail) const {
    Prepare(detail);
    const bool isNew = !_uploaded || _unpacking;
    // glTexStorage2D fixes a texture's size for good, so a picture that comes in another detail
    // needs a new one.
    if (isNew) _uploaded = std::make_unique<Gl::Texture>();
    _uploaded->Bind(unit);

    if (_unpacking) {
        UploadPicture();
    } else if (isNew) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, _width, _height);
        Gl::SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        // A new GL texture knows nothing of earlier writes, so the whole sheet is marked for
        // upload.
        _firstWrittenRow = 0;
        _endWrittenRow = _height;
    }
    if (_endWrittenRow > 0) UploadWrittenRows();
}

void Texture::UploadPicture() const {
    StopWaiting(this);
    // Emptying `_unpacking` tells the next Bind that the picture is in place. get() waits for a
    // thread that is not done, and unpacks a small picture right here.
    const std::vector<Mipmap> mipmaps = std::exchange(_unpacking, nullptr)->mipmaps.get();
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(mipmaps.size()), GL_RGBA8, mipmaps[0].size.x, mipmaps[0].size.y);
    for (int level = 0; const Mipmap& mipmap : mipmaps) {
        glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, mipmap.size.x, mipmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        mipmap.pixels.data());
    }
    Gl::SetSampling(GL_LINEAR_MIPMAP_NEAREST, _repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::UploadWrittenRows() const {
    // By default GL takes rows to start at multiples of 4 bytes and would step 8 bytes for a sheet
    // 5 wide, whose rows are packed without gaps.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstWrittenRow, _width, _endWrittenRow - _firstWrittenRow, GL_RED,
                    GL_UNSIGNED_BYTE, &_sheet[static_cast<size_t>(_firstWrittenRow) * _width]);
    _endWrittenRow = 0;
}

}  // namespace Engine
