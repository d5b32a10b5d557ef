/*
 * Measures how long a made-up crowded stage and the game's first stage take to draw offscreen,
 * with the building of the draw list and the GL work timed apart. RenderScene turns the current
 * scene into a DrawList, and Offscreen draws that list. DirectDrawing keeps its own list of the
 * busy stage's quads and draws it with bare GL calls for comparison. Its constructor already calls
 * GL, so the Offscreen is made first, and the stage must be built before it.
 */
#include <GLES3/gl3.h>

#include <chrono>

#include "engine/engine.hpp"
#include "engine/host/gl_program.hpp"
#include "engine/host/offscreen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/tilemap_renderer.hpp"
#include "play/driver/driver.hpp"
#include "support.hpp"

namespace engine {
namespace {

// Alpha is 200 of 255, so overlapping pictures have to be blended. Each call makes a texture of
// its own.
Asset<Sprite> Picture(int width, int height, float pixelsPerUnit) {
    return MakeAsset<Sprite>(MakeAsset<Texture>("", Bitmap(width, height, {200, 150, 100, 200})), pixelsPerUnit);
}

void AddSprite(const Asset<Sprite>& sprite, Vector2 position, int order) {
    SpriteRenderer& renderer = SceneObject::Create().AddComponent<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingOrder = order;
    renderer.GetTransform().SetPosition(position);
}

/// Three full-screen backdrop layers, a tilemap far wider than the view, and 2,000 small sprites of 20 kinds.
void BuildBusyStage() {
    Camera& camera = SceneObject::Create().AddComponent<Camera>();
    camera.orthographicSize = 7;
    // At 1080 / 14 pixels per unit a layer is 14 units high, twice the orthographic size of 7.
    // Orders -10 to -8 put the layers behind the tilemap at -1 and the sprites at 0 and up.
    for (int layer = 0; layer < 3; ++layer) AddSprite(Picture(1920, 1080, 1080 / 14.0f), {}, layer - 10);

    SceneObject& ground = SceneObject::Create();
    Tilemap& map = ground.AddComponent<Tilemap>();
    ground.AddComponent<TilemapRenderer>().sortingOrder = -1;
    const Asset<Tile> tile = MakeAsset<Tile>();
    tile->sprite = Picture(100, 100, 100);
    // 17 rows of 200 tiles, each one unit wide. The view ends 7 units below its centre, so most
    // rows lie out of sight as well.
    for (int y = -20; y < -3; ++y) {
        for (int x = -100; x < 100; ++x) map.SetTile({x, y}, tile);
    }

    std::vector<Asset<Sprite>> kinds;
    for (int kind = 0; kind < 20; ++kind) kinds.push_back(Picture(30 + kind, 30 + kind, 100));
    for (int i = 0; i < 2000; ++i) {
        const Vector2 position = Vector2(Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)) * camera.ViewSize();
        // Kinds take turns while the order is random, so neighbours in drawing order seldom share
        // a picture. The wide range makes equal orders rare.
        AddSprite(kinds[i % kinds.size()], position, Random::Range(0, 1 << 30));
    }
}

/// The yardstick: the stage's quads, worked out beforehand, sent to GL with the simplest state that shows them.
class DirectDrawing {
public:
    DirectDrawing() : program("direct", "vec4 Shade() { return texture(picture, uv) * tint; }") {
        RenderScene::Current().Draw(quads);
        // Changes are applied in the order given, because an upload needs the texture that an
        // earlier Create made for its surface.
        for (const Atlas::Change& change : quads.TextureAtlas().TakeChanges()) {
            const auto [x, y, width, height] = change.area;
            if (change.kind == Atlas::Change::Kind::Create) {
                glGenTextures(1, &textures[change.surface]);
                glBindTexture(GL_TEXTURE_2D, textures[change.surface]);
                glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
                // The texture has a single level, so it gets a filter that reads no mipmaps.
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            } else {
                glBindTexture(GL_TEXTURE_2D, textures[change.surface]);
                glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                                change.levels[0].pixels.data());
            }
        }
    }

    void Draw() const {
        const ScreenVertex& first = quads.Vertices().front();
        // Vertices and indices are read straight from the list's memory. That works only with
        // vertex array 0 and no buffer bound, and the offscreen drawing may have left others
        // bound. The list is not changed after the constructor, so the addresses stay valid.
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.x);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.u);
        // Normalised, so a tint byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.tint);
        for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
        glClear(GL_COLOR_BUFFER_BIT);
        program.Use(quads.Width(), quads.Height());
        for (const DrawCommand& batch : quads.Commands()) {
            // Skipping an empty batch also avoids looking up a texture and an index for it.
            if (batch.indexCount == 0) continue;
            glBindTexture(GL_TEXTURE_2D, textures.at(batch.surface));
            glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, &quads.Indices()[batch.firstIndex]);
        }
    }

private:
    DrawList quads;
    GlProgram program;
    std::map<int, GLuint> textures;
};

double Milliseconds(FunctionRef<void()> work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    // GL calls may return before their work is done. Waiting here charges the work to this
    // measurement and not to the next one.
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Should take at most 20 draw calls, no allocation, and 1.5 times the time of the yardstick.
void DrawBusyStage(benchmark::State& state) {
    BenchRun run;
    Offscreen offscreen;
    BuildBusyStage();
    DrawList& list = offscreen.List();
    // This shot and the direct drawing below are warm-up: first uploads stay out of the timings,
    // and the glFinish leaves no work pending.
    offscreen.Shot();
    const DirectDrawing direct;
    direct.Draw();
    glFinish();

    double building = 0, drawing = 0, yardstick = 0;
    std::size_t allocations = 0;
    // All three parts are timed in the same iteration, so a change in the machine's load affects
    // both sides of the comparison.
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        building += Milliseconds([&] { RenderScene::Current().Draw(list); });
        allocations += AllocationCount() - before;
        drawing += Milliseconds([&] { offscreen.Draw(); });
        yardstick += Milliseconds([&] { direct.Draw(); });
    }
    state.counters["draw calls"] = list.DrawCalls();
    // A total over all iterations, unlike the average that Measure reports under this name.
    state.counters["allocations"] = allocations;
    state.counters["list ms"] = building / state.iterations();
    state.counters["frame ms"] = (building + drawing) / state.iterations();
    // Both sides are sums over the same iterations, so the count cancels out: 300 ms in all
    // against 200 ms gives 1.5.
    state.counters["times direct"] = (building + drawing) / yardstick;
}
// Real time includes work that the GL driver does on other threads, which the CPU time of this
// thread would miss.
BENCHMARK(DrawBusyStage)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The first stage as the game shows it, heads-up display and all, while the hero stands and the clock runs down.
/// A glyph or a picture is made the first time it shows, so the allocations are counted on a second build of each
/// frame: that, like any steady frame, should make none.
void DrawFirstStage(benchmark::State& state) {
    Log::SetPrintLevel(LogLevel::Warning);
    // The folder is declared before the runtime and so outlives it. The driver is given the
    // optional while it is still empty, and is destroyed before the runtime.
    const TemporaryFolder saveFolder;
    std::optional<Runtime> runtime;
    drive::Driver driver(runtime);
    runtime.emplace(TestRunOptions(saveFolder.Path()));
    runtime->LoadFirstScene();
    driver.Play("stage 0 0 0\nwait 3");
    Offscreen offscreen;
    DrawList& list = offscreen.List();
    offscreen.Shot();

    double building = 0, drawing = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        runtime->Frame();
        building += Milliseconds([&] { RenderScene::Current().Draw(list); });
        const std::size_t before = AllocationCount();
        RenderScene::Current().Draw(list);
        allocations += AllocationCount() - before;
        drawing += Milliseconds([&] { offscreen.Draw(); });
    }
    state.counters["draw calls"] = list.DrawCalls();
    state.counters["allocations"] = allocations;
    state.counters["list ms"] = building / state.iterations();
    state.counters["frame ms"] = (building + drawing) / state.iterations();
    driver.Finish();
}
BENCHMARK(DrawFirstStage)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
