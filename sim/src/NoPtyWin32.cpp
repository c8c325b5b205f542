// Windows has no pseudo-terminals: kx400-sim serves the register on a COM port there.

#include "sim/LineServer.h"

namespace tm_sim {

std::unique_ptr<LineServer> MakePtyServer(Kx400Register&) { return nullptr; }

}  // namespace tm_sim
