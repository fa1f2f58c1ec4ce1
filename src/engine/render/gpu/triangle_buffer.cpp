/*
 * Holds vertices and indices in GL buffers, with a vertex array that remembers how to read them.
 * The constructor records the layout once, Fill replaces the contents, and Draw needs only the
 * vertex array.
 */
#include "engine/render/gpu/triangle_buffer.h"

#include <GLES3/gl3.h>

namespace Engine::Gpu {

TriangleBuffer::TriangleBuffer(const Lifetime& lifetime, std::size_t vertexBytes,
                               std::initializer_list<Attribute> attributes)
    : _layout(lifetime, glGenVertexArrays, glDeleteVertexArrays),
      _vertices(lifetime, glGenBuffers, glDeleteBuffers),
      _indices(lifetime, glGenBuffers, glDeleteBuffers) {
    // Bound first, because the index buffer and the attributes are recorded in the bound vertex
    // array.
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const bool isPixel = attribute.kind == Attribute::Pixel;
        glEnableVertexAttribArray(location);
        // The kind doubles as the component count, so Floats3 reads 3 floats. A Pixel reads 4
        // bytes scaled to 0..1, where 255 becomes 1.
        glVertexAttribPointer(location++, isPixel ? 4 : attribute.kind,
                              isPixel ? GL_UNSIGNED_BYTE : GL_FLOAT, isPixel ? GL_TRUE : GL_FALSE,
                              static_cast<GLsizei>(vertexBytes),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void TriangleBuffer::Fill(std::span<const std::byte> vertices,
                          std::span<const std::uint32_t> indices) {
    // Brings back the index buffer as well; the vertex buffer is not part of that binding.
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
                 indices.data(), GL_STREAM_DRAW);
}

void TriangleBuffer::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(_layout.Name());
    // The pointer is a byte offset into the index buffer: index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace Engine::Gpu
