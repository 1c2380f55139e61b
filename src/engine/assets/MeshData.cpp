/*
 * Turns a mesh into a flat run of bytes and back. Encode appends the signature, bounds, vertices,
 * indices and submeshes in that order, each list led by its 32-bit count. Decode takes the same
 * fields off the front of a view that shrinks with each read, so the two must change together,
 * field for field. Once the bytes are used up, CheckRanges tests what the lengths alone cannot
 * show, and a fault at any step throws.
 */
#include "engine/assets/MeshData.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "Meshes are stored as they lie in memory");
// Vertices are copied as raw memory, so padding or a new field would change the stored form: 12 +
// 12 + 8 + 4 = 36.
static_assert(sizeof(MeshVertex) == 36);

constexpr std::array<char, 4> SIGNATURE{'K', 'M', 'S', '1'};

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(std::string("Bad mesh: ") + fault);
}

// Copies the value's own memory, so it suits only plain types; a string or vector would store its
// pointers, and goes through WriteList instead.
template <typename T>
void Write(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

template <typename List>
void WriteList(std::string& bytes, const List& list) {
    Write(bytes, static_cast<uint32_t>(list.size()));
    bytes.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(typename List::value_type));
}

// Cuts `count` bytes off the front of the caller's view and returns them without copying, so the
// result lasts only as long as the buffer beneath.
std::string_view Take(std::string_view& bytes, size_t count) {
    Require(count <= bytes.size(), "it is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

template <typename T>
T Read(std::string_view& bytes) {
    T value;
    // Copied rather than cast, because a field after a text of odd length may lie at an unaligned
    // address.
    std::memcpy(&value, Take(bytes, sizeof(T)).data(), sizeof(T));
    return value;
}

template <typename List>
List ReadList(std::string_view& bytes) {
    const size_t count = Read<uint32_t>(bytes);
    // Taken before the list is resized, so a false count throws instead of first claiming memory:
    // 1000 vertices need 36000 bytes still to be there.
    const std::string_view items = Take(bytes, count * sizeof(typename List::value_type));
    List list;
    list.resize(count);
    std::ranges::copy(items, reinterpret_cast<char*>(list.data()));
    return list;
}

Submesh ReadSubmesh(std::string_view& bytes) {
    // Braced initializers run from left to right, so the reads follow the order in which Encode
    // writes the fields.
    return {.firstIndex = Read<uint32_t>(bytes),
            .indexCount = Read<uint32_t>(bytes),
            .material = {.name = ReadList<std::string>(bytes),
                         .color = Read<Color>(bytes),
                         .glossiness = Read<float>(bytes),
                         .metallic = Read<float>(bytes),
                         .texture = ReadList<std::string>(bytes)}};
}

void CheckRanges(const MeshData& mesh) {
    Require(std::ranges::all_of(mesh.indices, [&](uint32_t index) { return index < mesh.vertices.size(); }),
            "an index names no vertex");
    for (const Submesh& submesh : mesh.submeshes) {
        Require(submesh.firstIndex % 3 == 0 && submesh.indexCount % 3 == 0, "a submesh splits a triangle");
        // Added in 64 bits because a 32-bit sum could wrap: 4294967292 + 6 would become 2 and
        // pass.
        Require(uint64_t{submesh.firstIndex} + submesh.indexCount <= mesh.indices.size(),
                "a submesh runs past the indices");
    }
}

}  // namespace

void MeshData::RecalculateBounds() {
    // Starts at the first vertex, not at zero, so the box does not take in the origin when the
    // mesh lies away from it.
    bounds = vertices.empty() ? Bounds{} : Bounds{vertices.front().position, vertices.front().position};
    for (const MeshVertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
}

std::string MeshData::Encode() const {
    std::string bytes;
    Write(bytes, SIGNATURE);
    Write(bytes, bounds);
    WriteList(bytes, vertices);
    WriteList(bytes, indices);
    // Submeshes hold strings, so they are counted here and written field by field rather than as
    // one block.
    Write(bytes, static_cast<uint32_t>(submeshes.size()));
    for (const Submesh& submesh : submeshes) {
        Write(bytes, submesh.firstIndex);
        Write(bytes, submesh.indexCount);
        WriteList(bytes, submesh.material.name);
        Write(bytes, submesh.material.color);
        Write(bytes, submesh.material.glossiness);
        Write(bytes, submesh.material.metallic);
        WriteList(bytes, submesh.material.texture);
    }
    return bytes;
}

MeshData MeshData::Decode(std::string_view bytes) {
    Require(Read<std::array<char, 4>>(bytes) == SIGNATURE, "its signature is wrong");
    MeshData mesh;
    mesh.bounds = Read<Bounds>(bytes);
    mesh.vertices = ReadList<std::vector<MeshVertex>>(bytes);
    mesh.indices = ReadList<std::vector<uint32_t>>(bytes);
    for (auto left = Read<uint32_t>(bytes); left > 0; --left) {
        mesh.submeshes.push_back(ReadSubmesh(bytes));
    }
    Require(bytes.empty(), "bytes follow its end");
    CheckRanges(mesh);
    return mesh;
}

}  // namespace Engine
