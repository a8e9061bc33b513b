// Switches off the echo of standard input while it lives, when standard input is a terminal,
// so that a typed pass phrase stays off the screen.
#pragma once

namespace adconfig {

class TerminalEcho {
public:
    explicit TerminalEcho(bool hide);
    ~TerminalEcho();
    TerminalEcho(const TerminalEcho&) = delete;
    TerminalEcho& operator=(const TerminalEcho&) = delete;

private:
    bool restore_ = false;
    unsigned long savedFlags_ = 0;
};

}  // namespace adconfig
