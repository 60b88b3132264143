#pragma once

#include <GLES3/gl3.h>

#include <vector>

namespace platform {

// Owns a GL buffer of vertices or indices.
class GlBuffer {
public:
    explicit GlBuffer(GLenum target = GL_ARRAY_BUFFER) : _target(target) { glGenBuffers(1, &_buffer); }
    GlBuffer(const GlBuffer&) = delete;
    GlBuffer& operator=(const GlBuffer&) = delete;
    ~GlBuffer() { glDeleteBuffers(1, &_buffer); }

    void Bind() const { glBindBuffer(_target, _buffer); }

    template <class T>
    void Fill(const std::vector<T>& items, GLenum usage) const {
        Bind();
        glBufferData(_target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
    }

    // Feeds a shader's input from a field of the buffer's items. Bytes are read as shares of 255.
    template <class Item>
    void Feed(GLuint location, GLint count, GLenum type, size_t offset) const {
        Bind();
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Item), Offset(offset));
    }

    static const void* Offset(size_t bytes) {
        return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
    }

private:
    GLenum _target;
    GLuint _buffer = 0;
};

// Owns a GL vertex array, which is bound when it has been made.
class GlVertexArray {
public:
    GlVertexArray() {
        glGenVertexArrays(1, &_array);
        Bind();
    }
    GlVertexArray(const GlVertexArray&) = delete;
    GlVertexArray& operator=(const GlVertexArray&) = delete;
    ~GlVertexArray() { glDeleteVertexArrays(1, &_array); }

    void Bind() const { glBindVertexArray(_array); }

private:
    GLuint _array = 0;
};

}  // namespace platform
