#include "engine/render/gpu/mesh_buffer.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

GLenum GlType(VertexAttribute::Type type) {
    if (type == VertexAttribute::Type::Float) return GL_FLOAT;
    return type == VertexAttribute::Type::UnitByte ? GL_UNSIGNED_BYTE : GL_BYTE;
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

MeshBuffer::~MeshBuffer() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &chosenBuffer);
}

void MeshBuffer::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    const GLenum usage = wasUploaded ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    wasUploaded = true;
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void MeshBuffer::Draw(std::size_t firstIndex, std::size_t indexCount, DrawStats& stats) const {
    if (indexCount == 0) return;
    glBindVertexArray(vertexArray);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   AsPointer(firstIndex * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(indexCount / 3);
}

void MeshBuffer::DrawChosen(std::span<const std::uint32_t> indices, DrawStats& stats) {
    if (chosenBuffer == 0) glGenBuffers(1, &chosenBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, chosenBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    Draw(0, indices.size(), stats);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
}

}  // namespace engine
