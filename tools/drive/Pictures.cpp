/*
 * Renders the running scene off screen, either into a PNG file or over several frames to measure
 * what it costs. Both commands go through Draw, which makes the window on first use and keeps it
 * for later calls. Stats also runs the game on by one frame before each drawing, whereas Shot
 * draws the scene as it stands.
 */
#include "drive/Pictures.h"

#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "drive/Frames.h"
#include "drive/Measures.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"

namespace Drive {
namespace {

using namespace Engine;

// Counts what lies below the parent but not the parent itself: two children, one of which has
// three of its own, make 5.
int CountBelow(const SceneObject& parent) {
    int count = parent.ChildCount();
    for (int index = 0; index < parent.ChildCount(); ++index) {
        count += CountBelow(parent.ChildAt(index));
    }
    return count;
}

}  // namespace

Pictures::Pictures() = default;

// Defined here because the header only declares Window, and unique_ptr needs the whole type to
// delete it.
Pictures::~Pictures() = default;

void Pictures::Draw() {
    if (!_window) _window = std::make_unique<Window>(Window::Options{.size = Screen::Size(), .isOffscreen = true});
    Graphics::Draw();
    Graphics::Finish();
}

void Pictures::Shot(const std::filesystem::path& file) {
    Draw();
    std::ofstream stream(file, std::ios::binary);
    // Flushing before the test brings out a write error that the stream's destructor would
    // swallow.
    if (!(stream << Graphics::ReadPixels().EncodePng()).flush())
        throw std::runtime_error("cannot write " + file.string());
}

void Pictures::Stats(int frames, nlohmann::ordered_json& answer) {
    if (frames < 1) throw std::invalid_argument("at least one frame is needed");
    std::vector<double> updates;
    std::vector<double> draws;
    std::vector<double> drawCalls;
    std::vector<double> triangles;
    for (int frame = 0; frame < frames; ++frame) {
        updates.push_back(Milliseconds(RunFrame));
        // The first of these may include making the window; over several frames the median keeps
        // that one from setting the result.
        draws.push_back(Milliseconds([this] { Draw(); }));
        drawCalls.push_back(Graphics::Stats().drawCalls);
        triangles.push_back(Graphics::Stats().triangles);
    }
    answer["update_ms"] = Median(updates);
    answer["draw_ms"] = Median(draws);
    answer["draw_calls"] = static_cast<int>(Median(drawCalls));
    answer["triangles"] = static_cast<int>(Median(triangles));
    answer["objects"] = CountBelow(Scene::Top());
    answer["rss_mb"] = ResidentMegabytes();
}

}  // namespace Drive
