/*
 * Starts the game on a pretended device and turns each line of a script into one command and one
 * JSON answer. The first word picks a function from the table, or one of the few commands that
 * need the driver's own pictures, logged errors or opened links. An exception becomes an answer
 * with its message, so a failed line does not end the run. Errors and links pile up over the
 * driver's life and are listed in full each time.
 */
#include "drive/Driver.h"

#include <cstdlib>
#include <ctime>
#include <map>

#include <nlohmann/json.hpp>

#include "drive/Commands.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/device/OpenUrl.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

namespace Drive {
namespace {

using Commands::Answer;

const std::map<std::string, void (*)(Arguments&, Answer&)> GAME_COMMANDS = {
    {"wait", Commands::Wait},         {"until", Commands::Until}, {"tap", Commands::Tap},   {"drag", Commands::Drag},
    {"pinch", Commands::Pinch},       {"wheel", Commands::Wheel}, {"back", Commands::Back}, {"type", Commands::Type},
    {"minimize", Commands::Minimize}, {"tree", Commands::Tree},   {"open", Commands::Open}, {"ready", Commands::Ready},
    {"swipe", Commands::Swipe},       {"board", Commands::Board},
};

void PretendDevice(const DriveOptions& options) {
    using namespace Engine;
    if (options.launch.size) Screen::SetSize(options.launch.size->x, options.launch.size->y);
    Screen::SetNotch(options.notch[0], options.notch[1]);
    Input::SetHasTouchScreen(true);
    Random::Seed(options.seed);
    // The calendar runs with the script, or no wait would ever outlast the interval between two ads.
    Clock::SetUnixSeconds(options.now.value_or(std::time(nullptr)));

    // Starts from what the device reports, so that only the language and region differ.
    Device::Description device = Device::Info();
    device.language = options.language;
    device.region = options.region;
    Device::Override(device);
}

}  // namespace

Driver::ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kestrane-drive-XXXXXX";
    // mkdtemp replaces the six X's in place, so the pattern holds the real folder name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary data folder");
    path = pattern;
}

Driver::ScratchFolder::~ScratchFolder() {
    // With an error code a failed removal does not throw, which in a destructor would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// The listener is in place before the game is built, so errors from its start are kept too. The
// mutex guards the list against a line logged on another thread while a command copies it.
Driver::Driver(DriveOptions options)
    : _errorListener([this](Engine::Log::Level level, std::string_view line) {
          const std::scoped_lock lock(_errorsMutex);
          if (level == Engine::Log::Level::Error) _errors.emplace_back(line);
      }) {
    // Held in a member that is declared before the game, so the folder is removed only after the
    // game is gone.
    if (options.launch.dataFolder.empty()) options.launch.dataFolder = _scratchFolder.emplace().path;
    // Must come before the game is built, so that it starts up with this screen, seed, clock and
    // language.
    PretendDevice(options);
    _game.emplace(options.launch);
    Engine::SetUrlOpener([this](const std::string& url) {
        _openedUrls.push_back(url);
        return true;
    });
    // Silent, unless someone has chosen where the sound should go, such as into a file.
    if (std::getenv("SDL_AUDIODRIVER") != nullptr) Engine::Mixer::Open();
}

Driver::~Driver() {
    // The opener holds a pointer to this driver, so it has to go before the driver does.
    Engine::SetUrlOpener({});
}

Answer Driver::Execute(std::string_view line) {
    try {
        Answer answer = {{"ok", true}};
        Arguments arguments(line);
        // Taking the name off leaves the arguments behind it; an empty line fails here, as a
        // missing argument.
        Dispatch(arguments.Word(), arguments, answer);
        // Asked after the command, so the one during which the game quits already reports it.
        if (Engine::Runtime::IsQuitRequested()) answer["quit"] = true;
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Driver::Dispatch(const std::string& name, Arguments& arguments, Answer& answer) {
    if (const auto command = GAME_COMMANDS.find(name); command != GAME_COMMANDS.end()) {
        command->second(arguments, answer);
    } else if (name == "shot") {
        _pictures.Shot(arguments.Rest());
    } else if (name == "stats") {
        _pictures.Stats(static_cast<int>(arguments.Number()), answer);
    } else if (name == "errors") {
        const std::scoped_lock lock(_errorsMutex);
        answer["lines"] = _errors;
    } else if (name == "urls") {
        answer["urls"] = _openedUrls;
    } else {
        throw std::invalid_argument("there is no command " + name);
    }
}

}  // namespace Drive
