/*
 * Sets how the process reacts to the file-size signal, where the platform defines it.
 */
#include "app/process.h"

#include <csignal>

namespace plomvik {

void IgnoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace plomvik
