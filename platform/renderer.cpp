/*
 * Draws 2D geometry with OpenGL 3.3 by batching textured, coloured vertices and issuing one
 * indexed draw per run that shares a texture and blend mode. Texture wraps a GL texture plus a
 * per-texel opacity bitmap, so runs known to be opaque can be drawn with blending off;
 * RenderTarget pairs a framebuffer with such a texture. Renderer keeps a transform stack, an
 * optional camera and a projection set by beginWindow or beginTarget. Each shape first calls
 * use(), which flushes when the texture, blend mode or capacity changes, then emit() transforms
 * its vertices on the CPU. Changing destination or clearing flushes pending vertices first.
 */
#include "platform/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace korvane {

namespace {

// Indices are 16-bit: a batch holds at most 65536 vertices.
constexpr int kBatchVertices = 65536;

// Positions arrive already transformed on the CPU, in logical units; only the projection uniform
// maps them to clip space.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 colour;
uniform mat4 projection;
out vec2 fragTexCoord;
out vec4 fragColour;
void main()
{
    fragTexCoord = texCoord;
    fragColour = colour;
    gl_Position = projection * vec4(position, 0.0, 1.0);
}
)";

// Shapes sample the 1×1 white texture, so the result is the vertex colour alone; textured quads
// multiply each texel by the tint.
const char* const kFragmentShader = R"(#version 330 core
in vec2 fragTexCoord;
in vec4 fragColour;
uniform sampler2D sheet;
out vec4 result;
void main()
{
    result = texture(sheet, fragTexCoord) * fragColour;
}
)";

// Throws std::runtime_error with up to 1023 characters of the driver's log, after deleting the
// failed shader.
GLuint compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader: ") + log);
    }
    return shader;
}

void applyFilter(GLuint id, TextureFilter filter)
{
    const GLint f = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
}

// Returns 0 for sizes outside 1..GL_MAX_TEXTURE_SIZE or when the upload raises a GL error. Null
// pixels leave the storage uninitialised, which is how render targets are created.
GLuint createTexture(int width, int height, const void* pixels, TextureFilter filter)
{
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) return 0;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // RGBA8 rows are packed with no padding, so alignment 1 matches the Image layout at any width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Errors left by earlier calls are drained first, so the check after glTexImage2D sees only
    // this upload's failure, such as running out of memory.
    while (glGetError() != GL_NO_ERROR) {
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &id);
        return 0;
    }
    // Only level 0 exists; setting the max level to 0 keeps the texture complete without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    applyFilter(id, filter);
    return id;
}

} // namespace

// ---- Texture ----

Texture::Texture(const Image& image, TextureFilter filter)
{
    // An invalid image or a failed upload leaves id_ at 0, so the destructor deletes nothing.
    if (!image.valid()) return;
    id_ = createTexture(image.width, image.height, image.pixels.data(), filter);
    if (id_) {
        width_ = image.width;
        height_ = image.height;
        filter_ = filter;
        measureOpacity(image);
    }
}

// Builds one bit per texel, set when alpha is 255, in rows of stride 64-bit words: a 100-wide
// image uses 2 words per row, the second holding 36 bits. A fully opaque image keeps only
// allOpaque_, an image with no opaque texel keeps no bits, and only mixed images store the bitmap.
void Texture::measureOpacity(const Image& image)
{
    allOpaque_ = false;
    opaqueStride_ = 0;
    opaqueBits_.clear();
    if (!image.valid()) return;
    const int w = image.width;
    const int h = image.height;
    const int stride = (w + 63) / 64;
    std::vector<std::uint64_t> bits(std::size_t(stride) * h, 0);
    std::size_t opaque = 0;
    const std::uint8_t* texel = image.pixels.data();
    for (int y = 0; y < h; ++y) {
        std::uint64_t* row = bits.data() + std::size_t(y) * stride;
        // Branch-free word by word: this runs over every texel at start-up.
        for (int word = 0; word < stride; ++word) {
            const int count = std::min(64, w - word * 64);
            std::uint64_t mask = 0;
            // texel advances through the pixels in row order, so bit k of a word matches column
            // word·64 + k.
            for (int k = 0; k < count; ++k, texel += 4) mask |= std::uint64_t(texel[3] == 255) << k;
            row[word] = mask;
            opaque += std::size_t(std::popcount(mask));
        }
    }
    if (opaque == std::size_t(w) * h) {
        allOpaque_ = true;  // no bits needed
    } else if (opaque > 0) {
        opaqueStride_ = stride;
        opaqueBits_ = std::move(bits);
    }
}

// True when every texel the source rectangle can sample is opaque. The rectangle is normalised
// first so mirrored sources with negative sizes work; empty, inverted or non-finite rectangles
// report false.
bool Texture::opaqueIn(Rect source) const
{
    if (allOpaque_) return true;
    if (opaqueBits_.empty()) return false;
    const float left = std::min(source.x, source.x + source.width);
    const float top = std::min(source.y, source.y + source.height);
    const float right = std::max(source.x, source.x + source.width);
    const float bottom = std::max(source.y, source.y + source.height);
    if (!(right > left && bottom > top) || !std::isfinite(left + top + right + bottom)) return false;
    // Texels the quad can sample: bilinear filtering also reads one texel
    // past each edge; coordinates past the texture clamp to its edge texels.
    // Edges are brought into the texture first so that huge values convert
    // to int safely.
    const int margin = filter_ == TextureFilter::Bilinear ? 1 : 0;
    const float w = float(width_);
    const float h = float(height_);
    // The texel range is inclusive: a point-filtered source with x 10 and width 20 covers columns
    // 10..29, and bilinear filtering widens it to 9..30, clamped to the texture.
    const int x0 = std::clamp(int(std::floor(std::clamp(left, 0.0f, w))) - margin, 0, width_ - 1);
    const int y0 = std::clamp(int(std::floor(std::clamp(top, 0.0f, h))) - margin, 0, height_ - 1);
    const int x1 = std::clamp(int(std::ceil(std::clamp(right, 0.0f, w))) - 1 + margin, 0, width_ - 1);
    const int y1 = std::clamp(int(std::ceil(std::clamp(bottom, 0.0f, h))) - 1 + margin, 0, height_ - 1);
    for (int y = y0; y <= y1; ++y) {
        const std::uint64_t* row = opaqueBits_.data() + std::size_t(y) * opaqueStride_;
        for (int word = x0 / 64; word <= x1 / 64; ++word) {
            const int from = std::max(x0, word * 64) - word * 64;
            const int to = std::min(x1, word * 64 + 63) - word * 64;  // inclusive
            // Mask of bits from..to: with from 3 and to 5, all ones shifted right by 58 (bits 0–5)
            // AND all ones shifted left by 3 (bits 3–63) leave bits 3–5.
            const std::uint64_t wanted = (~std::uint64_t(0) >> (63 - to)) & (~std::uint64_t(0) << from);
            if ((row[word] & wanted) != wanted) return false;
        }
    }
    return true;
}

Texture::~Texture()
{
    if (id_) glDeleteTextures(1, &id_);
}

// The moved-from texture ends with id 0, so its destructor frees nothing; filter_ carries no
// ownership and is just copied.
Texture::Texture(Texture&& other) noexcept
    : id_(std::exchange(other.id_, 0)), width_(std::exchange(other.width_, 0)), height_(std::exchange(other.height_, 0)),
      filter_(other.filter_), allOpaque_(std::exchange(other.allOpaque_, false)),
      opaqueStride_(std::exchange(other.opaqueStride_, 0)), opaqueBits_(std::exchange(other.opaqueBits_, {}))
{
}

// Frees its own GL texture before taking over the other's. Self-assignment is skipped, since it
// would delete the texture being kept.
Texture& Texture::operator=(Texture&& other) noexcept
{
    if (this != &other) {
        if (id_) glDeleteTextures(1, &id_);
        id_ = std::exchange(other.id_, 0);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        filter_ = other.filter_;
        allOpaque_ = std::exchange(other.allOpaque_, false);
        opaqueStride_ = std::exchange(other.opaqueStride_, 0);
        opaqueBits_ = std::exchange(other.opaqueBits_, {});
    }
    return *this;
}

// Accepts an image of the same size only; the whole image is re-uploaded and its opacity measured
// again.
bool Texture::update(const Image& image)
{
    if (!id_ || !image.valid() || image.width != width_ || image.height != height_) return false;
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    measureOpacity(image);
    return true;
}

bool Texture::updateRegion(const Image& image, int x, int y, int width, int height)
{
    if (!id_ || !image.valid() || image.width != width_ || image.height != height_) return false;
    // Clamping keeps the region inside the texture: x 90 with width 20 on a 100-wide texture
    // uploads columns 90..99.
    x = std::clamp(x, 0, width_);
    y = std::clamp(y, 0, height_);
    width = std::clamp(width, 0, width_ - x);
    height = std::clamp(height, 0, height_ - y);
    if (width == 0 || height == 0) return true;
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The source is the full-size image, so GL must step width_ texels per row and start at (x, y)
    // within it. These settings are reset afterwards because the other uploads assume tight rows
    // from the start.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width_);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    // Nothing is claimed opaque any more (claiming too little is safe).
    allOpaque_ = false;
    opaqueStride_ = 0;
    opaqueBits_.clear();
    return true;
}

void Texture::setFilter(TextureFilter filter)
{
    if (!id_) return;
    applyFilter(id_, filter);
    filter_ = filter;
}

// ---- RenderTarget ----

RenderTarget::RenderTarget(int width, int height)
{
    // The colour storage is allocated without data and point-filtered; a failed allocation leaves
    // both the framebuffer and the texture at 0.
    const GLuint colour = createTexture(width, height, nullptr, TextureFilter::Point);
    if (!colour) return;
    texture_.id_ = colour;
    texture_.width_ = width;
    texture_.height_ = height;
    GLint previous = 0;
    // Restoring the previous draw binding afterwards means creating a target mid-frame does not
    // redirect drawing.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // An incomplete framebuffer is deleted, and the texture is replaced by an empty one whose move
    // assignment frees the GL texture.
    if (!complete) {
        glDeleteFramebuffers(1, &framebuffer_);
        framebuffer_ = 0;
        texture_ = Texture();
    }
}

RenderTarget::~RenderTarget()
{
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

RenderTarget::RenderTarget(RenderTarget&& other) noexcept
    : framebuffer_(std::exchange(other.framebuffer_, 0)), texture_(std::move(other.texture_))
{
}

RenderTarget& RenderTarget::operator=(RenderTarget&& other) noexcept
{
    if (this != &other) {
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        framebuffer_ = std::exchange(other.framebuffer_, 0);
        texture_ = std::move(other.texture_);
    }
    return *this;
}

// Returns a transparent image of the reported size when the target is not valid.
Image RenderTarget::readPixels() const
{
    Image image = blankImage(width(), height(), kTransparent);
    if (!valid()) return image;
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL returns the bottom row first; swapping row y with row h−1−y gives the top-to-bottom order
    // Image uses, and with an odd h the middle row stays put.
    const std::size_t stride = std::size_t(width()) * 4;
    const int h = height();
    for (int y = 0; y < h / 2; ++y)
        std::swap_ranges(image.pixels.begin() + y * stride, image.pixels.begin() + (y + 1) * stride,
                         image.pixels.begin() + (h - 1 - y) * stride);
    return image;
}

// ---- Renderer ----

Renderer::Renderer()
{
    // compile() throws on failure; the shader objects are deleted once linked, as the program
    // keeps what it needs.
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        glDeleteProgram(program_);
        throw std::runtime_error("shader link failed");
    }
    projectionLocation_ = glGetUniformLocation(program_, "projection");
    glUseProgram(program_);
    // The sampler reads texture unit 0, which flush binds each batch's texture to.
    glUniform1i(glGetUniformLocation(program_, "sheet"), 0);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The element buffer is bound while the VAO is bound, so the VAO records it and flush only
    // needs to rebind the VAO.
    glGenBuffers(1, &ebo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Colour is passed as four normalised bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    // Reserving full capacity avoids reallocation during a frame: 65536 vertices and 98304
    // indices, since quads need 6 indices per 4 vertices.
    vertices_.reserve(kBatchVertices);
    indices_.reserve(kBatchVertices * 3 / 2);
    // Untextured shapes sample this texel at (0.5, 0.5), so the shader's product leaves their
    // colour unchanged.
    white_ = Texture(blankImage(1, 1, kWhite));
}

Renderer::~Renderer()
{
    glDeleteBuffers(1, &ebo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
}

// Composition m∘n, where n applies first. An Affine maps (x, y) to (a x + c y + e, b x + d y + f),
// as emit shows; translate, rotate and scale multiply on the right, so each acts in the current
// local frame.
Renderer::Affine Renderer::multiply(const Affine& m, const Affine& n)
{
    return Affine{m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d,
                  m.b * n.c + m.d * n.d, m.a * n.e + m.c * n.f + m.e, m.b * n.e + m.d * n.f + m.f};
}

// Flushes first so pending vertices reach the old framebuffer. destinationRatio_ is viewport
// pixels per logical unit: a 1920-wide viewport for 960 logical units gives 2. It also sets the GL
// state the batches assume and resets the transform stack to identity with the camera off.
void Renderer::setDestination(unsigned framebuffer, int viewportW, int viewportH, float logicalW, float logicalH)
{
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, viewportW, viewportH);
    destinationRatio_ = Vec2{logicalW > 0 ? float(viewportW) / logicalW : 1.0f, logicalH > 0 ? float(viewportH) / logicalH : 1.0f};
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);  // 8-bit targets: dithering would change nothing
    glEnable(GL_BLEND);
    blendEnabled_ = true;
    // Logical y down; GL's row 0 is the bottom.
    projection_ = {2.0f / logicalW, 0, 0, 0, 0, -2.0f / logicalH, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1};
    glUseProgram(program_);
    glUniformMatrix4fv(projectionLocation_, 1, GL_FALSE, projection_.data());
    stack_.assign(1, Affine{});
    cameraActive_ = false;
    updateMatrix();
}

// Sizes are clamped to at least 1 and kept so that endTarget can return to the window; each window
// frame also resets the draw-call counter.
void Renderer::beginWindow(int framebufferWidth, int framebufferHeight, int logicalWidth, int logicalHeight)
{
    windowViewportW_ = std::max(1, framebufferWidth);
    windowViewportH_ = std::max(1, framebufferHeight);
    windowLogicalW_ = float(std::max(1, logicalWidth));
    windowLogicalH_ = float(std::max(1, logicalHeight));
    drawCalls_ = 0;
    setDestination(0, windowViewportW_, windowViewportH_, windowLogicalW_, windowLogicalH_);
    target_ = nullptr;
}

// The logical size equals the target's pixel size, so one unit is one texel.
void Renderer::beginTarget(RenderTarget& target)
{
    setDestination(target.framebuffer(), target.width(), target.height(), float(target.width()),
                   float(target.height()));
    target_ = &target;
}

void Renderer::endTarget()
{
    setDestination(0, windowViewportW_, windowViewportH_, windowLogicalW_, windowLogicalH_);
    target_ = nullptr;
}

void Renderer::clear(Color color)
{
    // Flushing first makes earlier draws land before the clear.
    flush();
    // A target cleared opaque stays opaque: both blend modes keep its alpha
    // at 255, and opaque runs write 255. Drawing it can then skip blending.
    if (target_) {
        Texture& texture = target_->texture();
        texture.opaqueBits_.clear();
        texture.opaqueStride_ = 0;
        texture.allOpaque_ = color.a == 255;
    }
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::beginCamera(const Camera2D& camera)
{
    const float angle = camera.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(angle) * camera.zoom;
    const float sn = std::sin(angle) * camera.zoom;
    // offset + R·zoom·(p − target)
    camera_ = Affine{cs, sn, -sn, cs, 0, 0};
    // Example: zoom 1, rotation 0, target (100, 50) and offset (400, 300) give e = 300 and f =
    // 250, so the target point lands on the offset.
    camera_.e = camera.offset.x - (cs * camera.target.x - sn * camera.target.y);
    camera_.f = camera.offset.y - (sn * camera.target.x + cs * camera.target.y);
    cameraActive_ = true;
    updateMatrix();
}

void Renderer::endCamera()
{
    cameraActive_ = false;
    updateMatrix();
}

// Geometric mean of the current scale in device pixels, sqrt(|det| · ratioX · ratioY): zoom 2 with
// a destination ratio of 2 gives sqrt(4 · 4) = 4.
float Renderer::pixelScale() const
{
    return std::sqrt(std::abs(matrix_.a * matrix_.d - matrix_.b * matrix_.c) * destinationRatio_.x *
                     destinationRatio_.y);
}

Vec2 Renderer::toPixels(Vec2 p) const
{
    return Vec2{(matrix_.a * p.x + matrix_.c * p.y + matrix_.e) * destinationRatio_.x,
                (matrix_.b * p.x + matrix_.d * p.y + matrix_.f) * destinationRatio_.y};
}

// Inverse of toPixels: undoes the ratio and the translation, then applies the inverse of the 2×2
// part. A singular matrix, such as one with scale 0, returns the point unchanged.
Vec2 Renderer::fromPixels(Vec2 p) const
{
    const float det = matrix_.a * matrix_.d - matrix_.b * matrix_.c;
    if (det == 0) return p;
    const float x = p.x / destinationRatio_.x - matrix_.e, y = p.y / destinationRatio_.y - matrix_.f;
    return Vec2{(matrix_.d * x - matrix_.c * y) / det, (matrix_.a * y - matrix_.b * x) / det};
}

// The camera applies after the stack's transforms, so local drawing transforms act in world space
// before the view.
void Renderer::updateMatrix() { matrix_ = cameraActive_ ? multiply(camera_, stack_.back()) : stack_.back(); }

void Renderer::pushTransform() { stack_.push_back(stack_.back()); }

// The base entry left by setDestination is never popped, so unbalanced pops leave that base
// transform in place.
void Renderer::popTransform()
{
    if (stack_.size() > 1) stack_.pop_back();
    updateMatrix();
}

void Renderer::translate(float x, float y)
{
    stack_.back() = multiply(stack_.back(), Affine{1, 0, 0, 1, x, y});
    updateMatrix();
}

void Renderer::rotate(float degrees)
{
    const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(angle);
    const float sn = std::sin(angle);
    stack_.back() = multiply(stack_.back(), Affine{cs, sn, -sn, cs, 0, 0});
    updateMatrix();
}

void Renderer::scale(float x, float y)
{
    stack_.back() = multiply(stack_.back(), Affine{x, 0, 0, y, 0, 0});
    updateMatrix();
}

// The new mode takes effect at the next use(), which flushes if the current batch was built with
// another mode.
void Renderer::setBlendMode(BlendMode mode) { blend_ = mode; }

// Must be called before emitting vertexCount vertices. The batch is flushed when the texture or
// blend mode changes, or when it would pass 65536 vertices, which keeps 16-bit indices in range.
// batchOpaque_ starts true for a new batch and turns false at the first draw that is not opaque.
void Renderer::use(unsigned texture, int vertexCount, bool opaque)
{
    if (!vertices_.empty() && (texture != batchTexture_ || blend_ != batchBlend_)) flush();
    if (vertices_.size() + vertexCount > std::size_t(kBatchVertices)) flush();
    if (vertices_.empty()) batchOpaque_ = true;
    batchOpaque_ = batchOpaque_ && opaque;
    batchTexture_ = texture;
    batchBlend_ = blend_;
}

// Called after the four corners are emitted; they are split into triangles 0-1-2 and 0-2-3.
void Renderer::quadIndices()
{
    const auto base = static_cast<std::uint16_t>(vertices_.size() - 4);
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<std::uint16_t>(base + k));
}

void Renderer::triangleIndices()
{
    const auto base = static_cast<std::uint16_t>(vertices_.size() - 3);
    for (int k : {0, 1, 2}) indices_.push_back(static_cast<std::uint16_t>(base + k));
}

void Renderer::emit(float x, float y, float u, float v, Color color)
{
    // Vertices are transformed on the CPU here, so transform changes need no flush.
    const Affine& m = matrix_;
    vertices_.push_back(Vertex{m.a * x + m.c * y + m.e, m.b * x + m.d * y + m.f, u, v, color});
}

void Renderer::flush()
{
    if (vertices_.empty()) return;
    glUseProgram(program_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // A fresh store of exactly this batch: the driver need not wait for the
    // previous draw that still reads the old one.
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * sizeof(std::uint16_t), indices_.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    // Alpha blending of a source with alpha 255 replaces the destination
    // exactly, so an all-opaque run is written as is.
    const bool blend = batchBlend_ != BlendMode::Alpha || !batchOpaque_;
    if (blend != blendEnabled_) {
        if (blend) glEnable(GL_BLEND);
        else glDisable(GL_BLEND);
        blendEnabled_ = blend;
    }
    // Alpha mode blends colour as src·a + dst·(1−a) and alpha as a + dstA·(1−a); additive mode
    // adds src·a to the colour and sums the alphas.
    if (batchBlend_ == BlendMode::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE);
    glBlendEquation(GL_FUNC_ADD);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    // Emptying the vectors opens a new batch; the next use() starts batchOpaque_ afresh.
    vertices_.clear();
    indices_.clear();
}

void Renderer::drawTexture(const Texture& texture, Rect source, Rect dest, Vec2 origin, float rotation, Color tint)
{
    if (!texture.valid()) return;
    // The texel scan is skipped when the run this quad joins already blends.
    const bool joinsBlendedRun = !vertices_.empty() && texture.id() == batchTexture_ && blend_ == batchBlend_ &&
                                 !batchOpaque_;
    // A quad counts as opaque only with an opaque tint and every sampled texel opaque; passing
    // false merely keeps blending on.
    use(texture.id(), 4, !joinsBlendedRun && tint.a == 255 && texture.opaqueIn(source));
    const float tw = float(texture.width());
    const float th = float(texture.height());
    // A negative width or height mirrors the same region.
    float u0 = source.x / tw;
    float v0 = source.y / th;
    float u1 = (source.x + std::abs(source.width)) / tw;
    float v1 = (source.y + std::abs(source.height)) / th;
    // Swapping the coordinates mirrors the region: source x 0 with width −16 on a 64-wide texture
    // runs u from 0.25 down to 0.
    if (source.width < 0) std::swap(u0, u1);
    if (source.height < 0) std::swap(v0, v1);
    // Corners relative to the origin, then rotated about it.
    const float lx[4] = {-origin.x, dest.width - origin.x, dest.width - origin.x, -origin.x};
    const float ly[4] = {-origin.y, -origin.y, dest.height - origin.y, dest.height - origin.y};
    float px[4];
    float py[4];
    // The origin lands on (dest.x, dest.y); without rotation the corners are only shifted, which
    // skips the trigonometry.
    if (rotation == 0) {
        for (int i = 0; i < 4; ++i) {
            px[i] = dest.x + lx[i];
            py[i] = dest.y + ly[i];
        }
    } else {
        const float angle = rotation * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(angle);
        const float sn = std::sin(angle);
        for (int i = 0; i < 4; ++i) {
            px[i] = dest.x + lx[i] * cs - ly[i] * sn;
            py[i] = dest.y + lx[i] * sn + ly[i] * cs;
        }
    }
    // Corner order is top-left, top-right, bottom-right, bottom-left, matching quadIndices.
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) emit(px[i], py[i], us[i], vs[i], tint);
    quadIndices();
}

void Renderer::drawRenderTarget(const RenderTarget& target, Rect dest, Color tint)
{
    // Render-target textures hold GL's bottom-up rows, so a negative source height shows them
    // upright.
    drawTexture(target.texture(), Rect{0, 0, float(target.width()), -float(target.height())},
                dest, Vec2{}, 0, tint);
}

void Renderer::fillRect(Rect rect, Color color)
{
    use(white_.id(), 4, color.a == 255);
    const float x0 = rect.x;
    const float y0 = rect.y;
    const float x1 = rect.x + rect.width;
    const float y1 = rect.y + rect.height;
    emit(x0, y0, 0.5f, 0.5f, color);
    emit(x1, y0, 0.5f, 0.5f, color);
    emit(x1, y1, 0.5f, 0.5f, color);
    emit(x0, y1, 0.5f, 0.5f, color);
    quadIndices();
}

void Renderer::outlineRect(Rect rect, float thickness, Color color)
{
    // Thickness is capped at half the width and height so opposite bars cannot overlap: a 10×4
    // rectangle with thickness 3 uses t = 2, leaving side bars of height 0.
    const float t = std::min({thickness, rect.width / 2, rect.height / 2});
    if (t <= 0) return;
    fillRect(Rect{rect.x, rect.y, rect.width, t}, color);
    fillRect(Rect{rect.x, rect.y + rect.height - t, rect.width, t}, color);
    fillRect(Rect{rect.x, rect.y + t, t, rect.height - 2 * t}, color);
    fillRect(Rect{rect.x + rect.width - t, rect.y + t, t, rect.height - 2 * t}, color);
}

void Renderer::drawLine(Vec2 from, Vec2 to, float thickness, Color color)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0 || thickness <= 0) return;
    // The normal has half the thickness as its length: from (0, 0) to (10, 0) with thickness 4 it
    // is (0, 2), giving a quad that spans y −2..2.
    const float nx = -dy / length * thickness / 2;
    const float ny = dx / length * thickness / 2;
    use(white_.id(), 4, color.a == 255);
    emit(from.x + nx, from.y + ny, 0.5f, 0.5f, color);
    emit(to.x + nx, to.y + ny, 0.5f, 0.5f, color);
    emit(to.x - nx, to.y - ny, 0.5f, 0.5f, color);
    emit(from.x - nx, from.y - ny, 0.5f, 0.5f, color);
    quadIndices();
}

void Renderer::fillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color)
{
    // Either winding works, since setDestination disables face culling.
    use(white_.id(), 3, color.a == 255);
    emit(a.x, a.y, 0.5f, 0.5f, color);
    emit(b.x, b.y, 0.5f, 0.5f, color);
    emit(c.x, c.y, 0.5f, 0.5f, color);
    triangleIndices();
}

void Renderer::fillCircle(Vec2 centre, float radius, Color color) { fillEllipse(centre, radius, radius, color); }

void Renderer::fillEllipse(Vec2 centre, float radiusX, float radiusY, Color color)
{
    if (radiusX <= 0 || radiusY <= 0) return;
    // About 4 units of outline per segment keeps large circles round.
    const float perimeter = 2 * std::numbers::pi_v<float> * std::max(radiusX, radiusY);
    // Radius 10 gives ceil(62.8 / 4) = 16 segments; radius 1 is raised to 12, and radius 300 is
    // capped at 360.
    const int segments = std::clamp(static_cast<int>(std::ceil(perimeter / 4)), 12, 360);
    const float step = 2 * std::numbers::pi_v<float> / segments;
    // A fan: the centre and one ring of vertices shared by neighbouring triangles.
    use(white_.id(), segments + 1, color.a == 255);
    // The index base is read after use(), which may have flushed, so indices count from the start
    // of the current batch.
    const auto centreIndex = static_cast<std::uint16_t>(vertices_.size());
    emit(centre.x, centre.y, 0.5f, 0.5f, color);
    for (int i = 0; i < segments; ++i)
        emit(centre.x + std::cos(i * step) * radiusX, centre.y + std::sin(i * step) * radiusY, 0.5f, 0.5f, color);
    for (int i = 0; i < segments; ++i) {
        indices_.push_back(centreIndex);
        indices_.push_back(static_cast<std::uint16_t>(centreIndex + 1 + i));
        // The modulo closes the ring, so the last triangle joins back to the first rim vertex.
        indices_.push_back(static_cast<std::uint16_t>(centreIndex + 1 + (i + 1) % segments));
    }
}

} // namespace korvane
