/*
 * Keeps one mesh in a vertex buffer and an index buffer, tied together by a vertex array that also
 * remembers the attribute layout. Contents arrive either copied by Upload() or written in place
 * between MapVertices() or MapIndices() and Unmap(); the two capacities tell the mapping path how
 * much storage there already is. Draw() and DrawChosen() then issue indexed triangles and add to
 * the caller's stats. The index buffer binding belongs to the vertex array, so whatever touches
 * indices binds that first.
 */
#include "engine/render/gpu/mesh_buffer.h"

#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>

namespace engine {
namespace {

// The two byte types differ in sign here; whether they are scaled to 0..1 is settled where the
// attribute is declared.
GLenum GlType(VertexAttribute::Type type) {
    if (type == VertexAttribute::Type::Float) return GL_FLOAT;
    return type == VertexAttribute::Type::UnitByte ? GL_UNSIGNED_BYTE : GL_BYTE;
}

/// Maps the first `bytes` of the buffer bound to `target` for writing, to replace all that it held. Its storage only
/// grows, as fresh memory is slow to touch.
std::byte* MapAnew(GLenum target, std::size_t bytes, std::size_t& capacity) {
    // OpenGL refuses to map an empty range, so nothing to write means no mapping, and not an
    // error.
    if (bytes == 0) return nullptr;
    if (bytes > capacity) {
        // A quarter is added to spare: a request for 1000 bytes reserves 1250, and later ones up
        // to 1250 reuse that storage.
        capacity = bytes + bytes / 4;
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    void* mapped =
        glMapBufferRange(target, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
    if (!mapped) throw std::runtime_error("the driver cannot map a buffer");
    return static_cast<std::byte*>(mapped);
}

/// OpenGL takes offsets into a bound buffer in place of pointers.
const void* AsPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

}  // namespace

MeshBuffer::MeshBuffer(std::size_t vertexSize, std::initializer_list<VertexAttribute> layout) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array must be bound first, as it records the index buffer and the attributes set
    // below. Each attribute also captures the vertex buffer bound at that moment.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    GLuint location = 0;
    for (const auto& [type, count, offset] : layout) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, GlType(type), type == VertexAttribute::Type::UnitByte,
                              static_cast<GLsizei>(vertexSize), AsPointer(offset));
    }
}

// Names that are still 0, such as a `chosenBuffer` never used, are ignored by OpenGL.
MeshBuffer::~MeshBuffer() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &chosenBuffer);
}

void MeshBuffer::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    // The first contents are taken to stay; contents that are replaced, or that follow a mapping,
    // are declared short-lived. This is a hint to the driver and changes no result.
    const GLenum usage = wasUploaded ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    wasUploaded = true;
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    // The storage now has exactly these sizes, which a later mapping compares with to decide
    // whether it must grow.
    vertexCapacity = vertices.size_bytes();
    indexCapacity = indices.size_bytes();
}

std::span<std::byte> MeshBuffer::MapVertices(std::size_t bytes) {
    wasUploaded = true;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    std::byte* mapped = MapAnew(GL_ARRAY_BUFFER, bytes, vertexCapacity);
    areVerticesMapped = mapped != nullptr;
    return {mapped, mapped ? bytes : 0};
}

std::span<std::uint32_t> MeshBuffer::MapIndices(std::size_t count) {
    wasUploaded = true;
    // Without this the mapping would hit the index buffer of whichever vertex array was bound
    // last.
    glBindVertexArray(vertexArray);
    std::byte* mapped = MapAnew(GL_ELEMENT_ARRAY_BUFFER, count * sizeof(std::uint32_t), indexCapacity);
    areIndicesMapped = mapped != nullptr;
    return {reinterpret_cast<std::uint32_t*>(mapped), mapped ? count : 0};
}

void MeshBuffer::Unmap() {
    // Clearing the flag as it is read makes a second call harmless. The buffer is bound again
    // because other meshes may have been drawn since it was mapped.
    if (std::exchange(areVerticesMapped, false)) {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glUnmapBuffer(GL_ARRAY_BUFFER);
    }
    if (std::exchange(areIndicesMapped, false)) {
        glBindVertexArray(vertexArray);
        glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
    }
}

void MeshBuffer::Draw(std::size_t firstIndex, std::size_t indexCount, DrawStats& stats) const {
    if (indexCount == 0) return;
    glBindVertexArray(vertexArray);
    // The offset is in bytes: a run that starts at index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   AsPointer(firstIndex * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(indexCount / 3);
}

void MeshBuffer::DrawChosen(std::span<const std::uint32_t> indices, DrawStats& stats) {
    if (chosenBuffer == 0) glGenBuffers(1, &chosenBuffer);
    glBindVertexArray(vertexArray);
    // This swaps the index buffer inside the vertex array, so the Draw() below reads the chosen
    // indices although it binds the vertex array again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, chosenBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    Draw(0, indices.size(), stats);
    // Put back, or later draws and uploads would go to the chosen indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
}

}  // namespace engine
