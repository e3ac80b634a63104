#include <sys/wait.h>

#include "libutil/util.hpp"

namespace kox {

bool statusOk(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace kox
