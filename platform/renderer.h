#pragma once
// Batched 2D drawing over OpenGL 3.3: textures, render targets, shapes, a 2D
// camera, a transform stack and two blend modes. Vertices are transformed
// on the CPU, so the batch only breaks when the texture or the blend mode
// changes (one draw call per run), on an explicit flush, or when the
// destination changes. A run made only of fully opaque primitives is drawn
// with blending off: the result is the same, and a software rasteriser
// (llvmpipe) then neither reads the destination back nor keeps what the run
// covers completely.
#include "platform/os_image.h"
#include "platform/types.h"

#include <array>
#include <cstdint>
#include <vector>

namespace korvane {

enum class TextureFilter { Point, Bilinear };
enum class BlendMode { Alpha, Additive };

// A GPU texture; needs the window's context alive for its whole life.
class Texture {
public:
    Texture() = default;
    explicit Texture(const Image& image, TextureFilter filter = TextureFilter::Point);
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    bool valid() const { return id_ != 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    unsigned id() const { return id_; }
    // Replaces the texels; the image must have the texture's size.
    bool update(const Image& image);
    // Replaces the texels of one region with the image's (same size as the
    // texture); what is known of the texture's opacity is dropped.
    bool updateRegion(const Image& image, int x, int y, int width, int height);
    // Applies to everything drawn from the texture at the next flush,
    // pending quads included.
    void setFilter(TextureFilter filter);
    // Whether every texel a draw of this source rectangle (in texels, either
    // sign of width and height) can sample has alpha 255.
    bool opaqueIn(Rect source) const;

private:
    friend class RenderTarget;
    friend class Renderer;
    // Notes which texels are opaque, from the uploaded pixels.
    void measureOpacity(const Image& image);

    unsigned id_ = 0;
    int width_ = 0;
    int height_ = 0;
    TextureFilter filter_ = TextureFilter::Point;
    // Known opacity: every texel, or one bit per texel (rows of 64-bit words)
    // when only some are; empty and false when none is known opaque.
    bool allOpaque_ = false;
    int opaqueStride_ = 0;
    std::vector<std::uint64_t> opaqueBits_;
};

// Off-screen colour buffer. Its texture holds rows bottom to top, as GL
// framebuffers do: draw it with Renderer::drawRenderTarget to see it upright.
class RenderTarget {
public:
    RenderTarget() = default;
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(RenderTarget&& other) noexcept;
    RenderTarget& operator=(RenderTarget&& other) noexcept;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    bool valid() const { return framebuffer_ != 0; }
    int width() const { return texture_.width(); }
    int height() const { return texture_.height(); }
    const Texture& texture() const { return texture_; }
    Texture& texture() { return texture_; }
    unsigned framebuffer() const { return framebuffer_; }
    // Contents as an image, top row first (flushes nothing: call
    // Renderer::flush first when drawing is pending).
    Image readPixels() const;

private:
    unsigned framebuffer_ = 0;
    Texture texture_;
};

struct Camera2D {
    Vec2 offset;          // where target lands on the destination
    Vec2 target;          // world point under offset
    float rotation = 0;   // degrees, clockwise on screen
    float zoom = 1;
};

class Renderer {
public:
    // Needs a current GL 3.3 context.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draw to the window: viewport over its framebuffer, projection over its
    // logical size. Resets camera and transforms; counts a new frame.
    void beginWindow(int framebufferWidth, int framebufferHeight, int logicalWidth, int logicalHeight);
    // The target must stay alive while it is the destination: clearing it
    // records whether it is opaque.
    void beginTarget(RenderTarget& target);
    // Back to the window set by beginWindow.
    void endTarget();
    void clear(Color color);

    void beginCamera(const Camera2D& camera);
    void endCamera();
    void pushTransform();
    void popTransform();
    void translate(float x, float y);
    void rotate(float degrees);
    void scale(float x, float y);

    // The current transform (camera and stack) as it maps units to the
    // destination's pixels: its scale (transforms without rotation), and a
    // point each way.
    float pixelScale() const;
    Vec2 toPixels(Vec2 p) const;
    Vec2 fromPixels(Vec2 p) const;

    void setBlendMode(BlendMode mode);
    BlendMode blendMode() const { return blend_; }

    // Source rectangle in texels (a negative width or height mirrors the same
    // region) onto dest,
    // whose (x, y) is where origin lands; rotation about origin.
    void drawTexture(const Texture& texture, Rect source, Rect dest, Vec2 origin = {}, float rotation = 0,
                     Color tint = kWhite);
    // A render target upright in dest.
    void drawRenderTarget(const RenderTarget& target, Rect dest, Color tint = kWhite);

    void fillRect(Rect rect, Color color);
    // Outline drawn inside the rectangle.
    void outlineRect(Rect rect, float thickness, Color color);
    void drawLine(Vec2 from, Vec2 to, float thickness, Color color);
    void fillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    void fillCircle(Vec2 centre, float radius, Color color);
    void fillEllipse(Vec2 centre, float radiusX, float radiusY, Color color);

    // Sends the pending batch.
    void flush();

    // Draw calls issued since the last beginWindow.
    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        float x, y, u, v;
        Color color;
    };
    // 2 × 3 affine matrix: x' = a·x + c·y + e, y' = b·x + d·y + f.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    };
    static Affine multiply(const Affine& m, const Affine& n);

    void setDestination(unsigned framebuffer, int viewportW, int viewportH, float logicalW, float logicalH);
    // Starts a new batch when texture or blend mode change; opaque says
    // whether the primitive about to be added covers with alpha 255.
    void use(unsigned texture, int vertexCount, bool opaque);
    void emit(float x, float y, float u, float v, Color color);
    void quadIndices();
    void triangleIndices();
    void updateMatrix();

    unsigned program_ = 0;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ebo_ = 0;
    int projectionLocation_ = -1;
    Texture white_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    unsigned batchTexture_ = 0;
    BlendMode blend_ = BlendMode::Alpha;
    BlendMode batchBlend_ = BlendMode::Alpha;
    bool batchOpaque_ = true;   // every primitive of the pending batch is opaque
    bool blendEnabled_ = true;  // GL_BLEND as last set
    RenderTarget* target_ = nullptr;  // the destination, when not the window
    int drawCalls_ = 0;

    std::vector<Affine> stack_{Affine{}};
    Affine camera_;
    Affine matrix_;
    bool cameraActive_ = false;

    Vec2 destinationRatio_{1, 1};  // destination pixels per logical unit
    int windowViewportW_ = 0;
    int windowViewportH_ = 0;
    float windowLogicalW_ = 0;
    float windowLogicalH_ = 0;
    std::array<float, 16> projection_{};
};

} // namespace korvane
