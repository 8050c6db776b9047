/*
 * Turns a frame into OpenGL calls in two steps. Gathering ages the texture cache and lets the
 * engine fill the frame builder, and on the way textures are loaded and blurs painted. Submitting
 * then clears, uploads the triangles and draws them batch by batch. Both steps use the same vertex
 * buffer, viewport and blend state, so gathering has to be over before submitting sets them for
 * the frame.
 */
#include "engine/render/renderer.h"

#include <cstddef>
#include <map>

#include "engine/assets/sprite_data.h"
#include "engine/engine.h"
#include "engine/render/frame_builder.h"
#include "engine/scene/screen.h"

namespace quorral::inline engine {
namespace {

/// What shows where nothing is drawn, as in the bars beside the canvas.
constexpr Color Backdrop{0.07f, 0.04f, 0.15f};

constexpr std::string_view PlainShader = "void main() { result = texture(picture, uv) * tint; }";

// The weights add up to one, so the colour stays premultiplied: (0.5, 0, 0) with alpha 0.5 becomes
// a grey of about 0.15 with the same alpha.
constexpr std::string_view GrayscaleShader = R"(
void main() {
    vec4 color = texture(picture, uv) * tint;
    result = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

// A discarded fragment leaves the stencil alone, so a mask ends where its picture's alpha falls to
// one half. The colour written is of no account, as Apply turns colour writes off.
constexpr std::string_view MaskShader = R"(
void main() {
    if (texture(picture, uv).a <= 0.5) discard;
    result = vec4(0.0);
})";

/// A bell curve along `reach` and back, which never looks beyond the source's own `area`.
constexpr std::string_view BlurShader = R"(
uniform vec2 reach;
uniform vec4 area;
void main() {
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int tap = -12; tap <= 12; ++tap) {
        float along = float(tap) / 12.0;
        float weight = exp(-3.0 * along * along);
        sum += weight * texture(picture, clamp(uv + reach * along, area.xy, area.zw));
        weights += weight;
    }
    result = sum / weights;
})";

/// A way of drawing that the device builds code for when it first meets it.
struct Variant {
    BatchKind kind;
    bool masked;
    /// Sheets' sides are powers of two, and that is told apart too.
    bool onSheet;
};

constexpr Variant CommonVariants[] = {
    {BatchKind::Blended, false, false},  {BatchKind::AddMask, true, true},
    {BatchKind::RemoveMask, true, true}, {BatchKind::Blended, true, true},
    {BatchKind::Blended, true, false},   {BatchKind::Opaque, true, false},
    {BatchKind::Grayscale, false, true}, {BatchKind::Grayscale, false, false},
    {BatchKind::Grayscale, true, true},
};

void SetEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}

class Renderer::Pipeline {
public:
    // Sets what stays the same from frame to frame. The attributes refer to the buffer, not to its
    // present storage, so later uploads need not describe the layout again.
    Pipeline() {
        glGenBuffers(1, &_vertexBuffer);
        glGenBuffers(1, &_indexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
        const auto describe = [](GLuint slot, int count, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(slot);
            // Bytes are normalised, so that a tint of 255 reaches the shader as 1.0.
            glVertexAttribPointer(slot, count, type, type != GL_FLOAT, sizeof(Vertex),
                                  BufferOffset(offset));
        };
        describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
        describe(1, 2, GL_FLOAT, offsetof(Vertex, uv));
        describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
        glClearColor(Backdrop.r, Backdrop.g, Backdrop.b, 1);
    }

    ~Pipeline() {
        glDeleteBuffers(1, &_vertexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
    }

    /// The whole frame is gathered first, so that no texture changes between its draw calls.
    void Gather(Engine& engine, Loading loading) {
        _textures.BeginFrame(loading);
        _frame.Begin();
        engine.Draw(_frame);
    }

    // Leaves the gathered triangles as they are, so DrawCalls still answers for the frame before.
    void Skip() { _textures.BeginFrame(Loading::Spread); }

    void Submit() {
        const Vec2 window = GetScreen().WindowSize();
        glViewport(0, 0, static_cast<int>(window.x), static_cast<int>(window.y));
        glClear((_frame.IsWindowCovered() ? 0 : GL_COLOR_BUFFER_BIT) |
                (_frame.UsesMasks() ? GL_STENCIL_BUFFER_BIT : 0));
        Upload(GL_ARRAY_BUFFER, std::span(_frame.Vertices()));
        Upload(GL_ELEMENT_ARRAY_BUFFER, std::span(_frame.Indices()));
        for (const Batch& batch : _frame.Batches()) {
            Apply(batch.state);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                           BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
        }
        // The last batch may have been a mask, drawn with colour writes off. Left that way, the
        // next clear and the next blur would change no colour.
        glColorMask(true, true, true, true);
    }

    /// Does one more of the things that would stall a frame of play. A few frames of the loading
    /// screen are enough for all of them.
    void WarmUp() {
        // One variant is met per call, so with nine of them the tenth call is the first to see to
        // the spare sheet.
        if (_warmVariants == std::size(CommonVariants)) return _textures.PrepareSpareSheet();
        const Variant& variant = CommonVariants[_warmVariants++];
        const int side = variant.onSheet ? 4 : 3;
        const Texture texture(side, side);
        Apply({variant.kind, texture.Name(), 0, variant.masked});
        // All three corners coincide, so the device has to prepare the whole draw but no pixel
        // changes.
        const Vertex nothing[3]{};
        Upload<Vertex>(GL_ARRAY_BUFFER, nothing);
        glDrawArrays(GL_TRIANGLES, 0, std::size(nothing));
        glColorMask(true, true, true, true);
    }

    int DrawCalls() const { return static_cast<int>(_frame.Batches().size()); }

private:
    template <class T>
    static void Upload(GLenum buffer, std::span<const T> items) {
        glBufferData(buffer, items.size_bytes(), items.data(), GL_STREAM_DRAW);
    }

    /// Shaders are built when first used, which keeps them out of the first frame.
    const ShaderProgram& Use(std::string_view shader) {
        // The key is the text's address, not its content, so pass the constants above and no
        // temporary. If building throws, nothing is stored and the next use tries again.
        const ShaderProgram& program = _programs.try_emplace(shader.data(), shader).first->second;
        program.Use();
        return program;
    }

    // Sets everything that can differ between batches, so that none depends on the one before it.
    void Apply(const Batch::State& state) {
        const bool adds = state.kind == BatchKind::AddMask;
        const bool shows = !adds && state.kind != BatchKind::RemoveMask;
        const bool gray = state.kind == BatchKind::Grayscale;
        Use(!shows ? MaskShader : gray ? GrayscaleShader : PlainShader);
        glBindTexture(GL_TEXTURE_2D, state.texture);
        glColorMask(shows, shows, shows, shows);
        SetEnabled(GL_BLEND, shows && state.kind != BatchKind::Opaque);
        SetEnabled(GL_STENCIL_TEST, state.masked);
        // With maskDepth 1, adding a mask raises the pixels that hold 1 to 2. Where its triangles
        // overlap, the second finds 2 and fails the test, so a pixel counts once. Without `masked`
        // the test is off and the stencil does not change.
        glStencilFunc(GL_EQUAL, state.maskDepth, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, shows ? GL_KEEP : adds ? GL_INCR : GL_DECR);
    }

    void PaintBlur(const SpriteData& sprite, const TextureRegion& source, Texture& texture) {
        const RenderTarget target(texture);
        const Rect& uv = source.uv;
        Vec2 reach;
        const Axis axis = sprite.blur->axis;
        // From the sprite's units to texture coordinates: a radius of 10 on a size of 200, whose
        // source spans 0.5 of its texture, reaches 0.025. It may come out negative where v runs
        // downwards, which does not matter to a symmetric curve.
        Along(reach, axis) =
            sprite.blur->radius / Along(sprite.size, axis) * Along(uv.Size(), axis);

        const ShaderProgram& program = Use(BlurShader);
        glUniform2f(program.Uniform("reach"), reach.x, reach.y);
        // A region's v may run from high to low, and clamp needs its lower bound first.
        glUniform4f(program.Uniform("area"), uv.min.x, std::min(uv.min.y, uv.max.y), uv.max.x,
                    std::max(uv.min.y, uv.max.y));
        glBindTexture(GL_TEXTURE_2D, source.texture);
        // The texture may be new or hold an older picture, so the blur has to replace its content
        // and not mix with it.
        glDisable(GL_BLEND);
        glDisable(GL_STENCIL_TEST);
        std::vector<Vertex> corners;
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
            corners.push_back({corner * 2 - Vec2{1, 1}, uv.At(corner), {}});
        }
        Upload<Vertex>(GL_ARRAY_BUFFER, corners);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    std::size_t _warmVariants = 0;
    std::map<const char*, ShaderProgram> _programs;
    // Declared before the frame builder, which keeps a reference to it. The painter holds this
    // pipeline's address, so the pipeline must not be moved.
    TextureCache _textures{std::bind_front(&Pipeline::PaintBlur, this)};
    FrameBuilder _frame{_textures};
};

Renderer::Renderer() : _pipeline(std::make_unique<Pipeline>()) {}

// Defined here because the pipeline's type has to be complete where it is deleted.
Renderer::~Renderer() = default;

void Renderer::Draw(Engine& engine) {
    Gather(engine);
    Submit();
}

void Renderer::Gather(Engine& engine) {
    _pipeline->Gather(engine, Loading::Spread);
}

void Renderer::Submit() {
    // Comes before the frame's own clear and upload, which replace the vertices that it leaves in
    // the buffer.
    _pipeline->WarmUp();
    _pipeline->Submit();
}

void Renderer::SkipFrame() {
    _pipeline->Skip();
}

Bitmap Renderer::Capture(Engine& engine) {
    const Vec2 window = GetScreen().WindowSize();
    const Texture texture(static_cast<int>(window.x), static_cast<int>(window.y));
    // Bound before gathering: blurs painted meanwhile bring this target back when they end. The
    // texture is declared first and so outlives it.
    const RenderTarget target(texture);
    // Lifts the limit on loading time, so that no picture is left out of the capture for want of
    // it.
    _pipeline->Gather(engine, Loading::AtOnce);
    _pipeline->Submit();
    return target.ReadPixels();
}

// Counts the batches gathered last, by Capture too, but not the draws of blurs or of warming up.
int Renderer::DrawCalls() const {
    return _pipeline->DrawCalls();
}

}
