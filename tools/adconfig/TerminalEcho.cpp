/*
 * Clears only the ECHO flag, and puts the saved flags back on destruction if that change had
 * succeeded.
 */
#include "tools/adconfig/TerminalEcho.h"

#include <termios.h>
#include <unistd.h>

namespace adconfig {

TerminalEcho::TerminalEcho(bool hide) {
    if (!hide || !isatty(STDIN_FILENO)) return;
    termios mode{};
    if (tcgetattr(STDIN_FILENO, &mode) != 0) return;
    savedFlags_ = mode.c_lflag;
    mode.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // TCSAFLUSH also discards input that was typed but not yet read.
    restore_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &mode) == 0;
}

TerminalEcho::~TerminalEcho() {
    if (!restore_) return;
    // Read afresh, so only the local flags are put back.
    termios mode{};
    if (tcgetattr(STDIN_FILENO, &mode) != 0) return;
    mode.c_lflag = static_cast<tcflag_t>(savedFlags_);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &mode);
}

}  // namespace adconfig
