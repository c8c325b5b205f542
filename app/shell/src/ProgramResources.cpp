#include "shell/ProgramResources.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser must be.
static int InitTillmateQrc() {
    Q_INIT_RESOURCE(tillmate);
    return 1;
}

namespace tm_shell {

void InitProgramResources() {
    static const int done = InitTillmateQrc();
    (void)done;
}

}  // namespace tm_shell
