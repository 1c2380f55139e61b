#include <stdexcept>

#include "drive/Commands.h"

namespace Drive::Commands {

void Ready(Arguments& /*arguments*/, Answer& /*answer*/) {
    throw std::runtime_error("there is no level");  // PENDING(play): ready
}

void Swipe(Arguments& /*arguments*/, Answer& /*answer*/) {
    throw std::runtime_error("there is no level");  // PENDING(play): swipe
}

void Board(Arguments& /*arguments*/, Answer& /*answer*/) {
    throw std::runtime_error("there is no level");  // PENDING(play): board
}

}  // namespace Drive::Commands
