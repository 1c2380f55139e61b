#pragma once

#include <filesystem>
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class Window;
}

namespace Drive {

/// The commands that draw. GL is started by the first of them, so a script that only plays never pays for it.
class Pictures {
public:
    Pictures();
    ~Pictures();

    void Shot(const std::filesystem::path& file);
    void Stats(int frames, nlohmann::ordered_json& answer);

private:
    void Draw();

    std::unique_ptr<Engine::Window> _window;
};

}  // namespace Drive
