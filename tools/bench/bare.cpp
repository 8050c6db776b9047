// quorral-bare: the benchmark's reference. It opens the game's window and draws one background and
// 300 sprites of 64 x 64 pixels, for as many frames as its argument says.
#include <fmt/core.h>

#include <cmath>
#include <vector>

#include "bench/readings.h"
#include "engine/render/gl_objects.h"
#include "platform/graphics/gl_window.h"

namespace quorral::bench {
namespace {

constexpr int SpriteCount = 300;
constexpr int SpriteSide = 64;
constexpr int CornersPerQuad = 6;

struct Corner {
    float x, y, u, v;
};

// The colours are already multiplied by alpha, as the blend function in BareScene expects, so no
// channel exceeds it. In the sprite, with alpha 200, column 32 of 64 has red 100.
Bitmap Gradient(int width, int height, std::uint8_t alpha) {
    Bitmap bitmap{width, height, {}};
    bitmap.pixels.reserve(std::size_t{4} * width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (const int channel : {x * alpha / width, y * alpha / height, 0, int{alpha}}) {
                bitmap.pixels.push_back(static_cast<std::uint8_t>(channel));
            }
        }
    }
    return bitmap;
}

/// From the window's lower left corner, in pixels.
void AddQuad(std::vector<Corner>& corners, float x, float y, float width, float height) {
    // Two triangles that share the diagonal from the lower left to the upper right corner.
    constexpr float Fractions[CornersPerQuad][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (const auto& [u, v] : Fractions) {
        // Maps pixels to OpenGL's range of -1 to 1: x = 270 in a window 540 wide becomes 0.
        corners.push_back(
            {(x + u * width) * 2 / WindowWidth - 1, (y + v * height) * 2 / WindowHeight - 1, u, v});
    }
}

// Holds everything that a frame needs, so that Draw only rebuilds the corners and issues two draw
// calls.
class BareScene {
public:
    BareScene() {
        _background.Write(0, 0, Gradient(WindowWidth, WindowHeight, 255));
        _sprite.Write(0, 0, Gradient(SpriteSide, SpriteSide, 200));
        _program.Use();
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        // Attribute 2 has no array enabled here, so every corner gets this constant white.
        glVertexAttrib4f(2, 1, 1, 1, 1);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    void Draw(int frame) {
        // Clearing keeps the vector's capacity, so later frames refill it without allocating.
        _corners.clear();
        AddQuad(_corners, 0, 0, WindowWidth, WindowHeight);
        for (int i = 0; i < SpriteCount; ++i) {
            // The remainder keeps each sprite wholly inside the window: in frame 0, sprite 5 lands
            // at 486.5 - 476 = 10.5. The frame number shifts them all a little each time.
            AddQuad(_corners, std::fmod(i * 97.3f + frame * 1.7f, WindowWidth - SpriteSide),
                    std::fmod(i * 61.7f + frame * 2.3f, WindowHeight - SpriteSide), SpriteSide,
                    SpriteSide);
        }
        // These pointers lead into the vector, so they are set after the last AddQuad, which may
        // move its storage, and again in every frame.
        glVertexAttribPointer(0, 2, GL_FLOAT, false, sizeof(Corner), &_corners[0].x);
        glVertexAttribPointer(1, 2, GL_FLOAT, false, sizeof(Corner), &_corners[0].u);

        // The background is opaque and covers the window, so it needs no blending; the sprites are
        // translucent and do.
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, _background.Name());
        glDrawArrays(GL_TRIANGLES, 0, CornersPerQuad);
        glEnable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, _sprite.Name());
        glDrawArrays(GL_TRIANGLES, CornersPerQuad, CornersPerQuad * SpriteCount);

        _window.Present();
        // Waits until the drawing is done, so that the time measured around Draw includes it.
        glFinish();
    }

private:
    // Members are built in this order: the window comes first because the textures and the program
    // need its OpenGL context, and it is destroyed after them.
    platform::GlWindow _window{platform::GlWindow::Kind::Offscreen, WindowWidth, WindowHeight};
    Texture _background{WindowWidth, WindowHeight};
    Texture _sprite{SpriteSide, SpriteSide};
    ShaderProgram _program{"void main() { result = texture(picture, uv) * tint; }"};
    std::vector<Corner> _corners;
};

void RunBare(int frames) {
    BareScene scene;
    // The first frame counts towards readiness and not as a frame time. An argument of 1 therefore
    // gives no "bare_frame" reading, and 200 gives 199.
    scene.Draw(0);
    PrintReading("bare_ready_at", NowMilliseconds());
    for (int frame = 1; frame < frames; ++frame) {
        const double start = NowMilliseconds();
        scene.Draw(frame);
        PrintReading("bare_frame", NowMilliseconds() - start);
    }
    PrintReading("bare_peak", PeakMegabytes());
}

}
}

int main(int argc, char** argv) {
    try {
        quorral::bench::RunBare(argc > 1 ? std::stoi(argv[1]) : 1);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorral-bare: {}\n", error.what());
        return 1;
    }
}
