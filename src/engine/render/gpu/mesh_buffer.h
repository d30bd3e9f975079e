#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace engine {

/// What a frame cost.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// One input of a vertex shader. The nth attribute of a layout feeds `layout(location = n)`.
struct VertexAttribute {
    /// Bytes reach the shader as floats: UnitByte as 0..1, SignedByte as the whole number it holds.
    enum class Type { Float, UnitByte, SignedByte };

    Type type;
    int count;
    std::size_t offset;
};

/// Indexed triangles on the GPU. Needs a graphics context.
class MeshBuffer {
public:
    MeshBuffer(std::size_t vertexSize, std::initializer_list<VertexAttribute> layout);
    ~MeshBuffer();
    MeshBuffer(const MeshBuffer&) = delete;
    MeshBuffer& operator=(const MeshBuffer&) = delete;

    /// Replaces the contents; cheap enough to call several times a frame. Pass `std::as_bytes(std::span(vertices))`.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    /// Replaces the vertices with room for this many bytes, to be written until Unmap(). No draw may use them
    /// meanwhile, but others may be made. Throws std::runtime_error when the driver has no memory for them.
    std::span<std::byte> MapVertices(std::size_t bytes);
    /// The same for the indices.
    std::span<std::uint32_t> MapIndices(std::size_t count);
    /// Ends the mappings that are open.
    void Unmap();

    /// Draws a run of indices with the shader in use.
    void Draw(std::size_t firstIndex, std::size_t indexCount, DrawStats& stats) const;
    /// Draws these indices instead of the uploaded ones, which stay.
    void DrawChosen(std::span<const std::uint32_t> indices, DrawStats& stats);

private:
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    unsigned chosenBuffer = 0;
    bool wasUploaded = false;
    std::size_t vertexCapacity = 0;
    std::size_t indexCapacity = 0;
    bool areVerticesMapped = false;
    bool areIndicesMapped = false;
};

}  // namespace engine
